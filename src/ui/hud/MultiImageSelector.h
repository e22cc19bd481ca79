#pragma once

#include "ui/widgets/Spritesheet.h"

/// Shows an item, a decoration, an outfit part or a shop product on the image of its object, by the picture's name.
class MultiImageSelector : public Component {
public:
    enum class DataType { DecoAndItem, AvatarParts, GlobalShop };

    /// For a name that is found nowhere, an item or a decoration shows a placeholder; the others stay as they are.
    void Apply(std::string_view name);
    void Apply(DataType type, std::string_view name);

private:
    DESCRIBED;

    /// Searched before all the other pictures that are loaded.
    QMLib::Spritesheet m_ItemCollection;
    DataType m_DataType = DataType::DecoAndItem;
};
