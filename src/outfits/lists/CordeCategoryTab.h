#pragma once

#include "data/defs/AvatarDefs.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class MultiImageSelector;

/// The tab of one outfit slot. That of Num shows all parts in the wardrobe, and the series in the shop.
class CordeCategoryTab : public Component {
public:
    enum class State { New = 1, Sale, Limit, None = 99 };

    // The sprites of the states.
    static constexpr const char* IconNew = "Info_new";
    static constexpr const char* IconSale = "Info_sale";
    static constexpr const char* IconLimited = "Info_limited";

    AvatarDefs::Parts CategoryType() const { return m_CategoryType; }
    void Initialize(bool isShop);
    void Setup(Callback<void(AvatarDefs::Parts)> clickAction, bool isNew);
    void StateIconSetting(State state);
    void OnClickButton() { m_ClickAction(m_CategoryType); }

private:
    DESCRIBED;

    void OnToggled(bool isOn);

    AvatarDefs::Parts m_CategoryType = AvatarDefs::Parts::Head;
    Ref<Text> m_TabNameText;
    Ref<Object> m_NewObject;
    Ref<MultiImageSelector> m_StateIconSelector;
    Callback<void(AvatarDefs::Parts)> m_ClickAction;
};
