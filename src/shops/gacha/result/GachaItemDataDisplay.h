#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class MultiImageSelector;

/// One gacha prize, a decoration or a crystal: its picture, name, rarity and, the first time, a new mark. The
/// template sizes the picture, for a single prize or for a row of many.
class GachaItemDataDisplay : public Component {
public:
    /// An id found in neither table leaves the display as it was.
    void Setup(int id, bool isNew);

private:
    DESCRIBED;

    void SetDecorationData(int id);
    void SetCrystalData(int id);

    Ref<Object> m_NewObject;
    Ref<Text> m_NameText;
    Ref<Object> m_RarityPartsRoot;
    std::vector<Ref<Object>> m_RarityStars;
    Ref<MultiImageSelector> m_IconSelecter;
};
