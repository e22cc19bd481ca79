#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class UserInfoDisplay;

/// The top bar of a full-screen window, with its title, the currencies and the close button. A window gets one from
/// the piece `hud/full_dialog`.
class FullDialogHeaderController : public Component {
public:
    /// The title. NONE leaves it as it is.
    enum class SelectType {
        NONE,
        TOP,
        OSUSUME,
        BENRI,
        KISEKAE,
        KISEKAESHOP,
        DIAMOND,
        COIN,
        OTHER,
        PICTORIALBOOK,
        TRANSPORTDATA,
        OPTION,
        HELP,
        SUPPORT,
        DIAMONDDETAIL,
        PRESENT,
        FRIEND,
        MISSION,
        MYITEM,
        GACHA,
        NEWS,
        ETC
    };

    /// Also makes this the bar that the board's header hands out. An empty callback keeps the one before.
    void Setup(SelectType selectType, Callback<void()> closeCallback, bool shopButtonVisible);
    void UpdateContents();
    void SetVisibleParts(bool isDiamond, bool isCoin, bool isApple);
    void OnCloseButton();

private:
    DESCRIBED;

    Ref<Text> m_ItemTitleText;
    Ref<UserInfoDisplay> m_UserInfoDisplay;
    Callback<void()> m_CloseButtonCallback;
};
