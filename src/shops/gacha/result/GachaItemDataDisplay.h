#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class MultiImageSelector;

/// One gacha prize, a decoration or a crystal: its picture, name, rarity and, the first time, a new mark.
class GachaItemDataDisplay : public Component {
public:
    /// An id found in neither table leaves the display as it was.
    void Setup(int id, bool isNew);

private:
    DESCRIBED;

    void SetDecorationData(int id);
    void SetCrystalData(int id);
    void SetIconSize(float side);

    Ref<Object> m_NewObject;
    Ref<Text> m_NameText;
    Ref<Object> m_RarityPartsRoot;
    std::vector<Ref<Object>> m_RarityStars;
    Ref<MultiImageSelector> m_IconSelecter;
    Ref<RectTransform> m_IconImage;
    /// A display in a row of many keeps the size that its template gives the picture.
    bool m_IsMulti = false;
};
