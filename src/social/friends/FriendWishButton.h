#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/friends/FriendItemData.h"

class MultiButton;
namespace QMLib {
class ImageSelector;
} // namespace QMLib

/// The wish button of a friend's row. Its colour and label follow the wish state, and a tap starts the flow that the
/// state allows.
class FriendWishButton : public Component {
public:
    static constexpr auto IMAGE_ENABLE = "Button_yellowL";
    static constexpr auto IMAGE_SEND = "Button_grayL";
    static constexpr auto IMAGE_DICE = "Button_greenL";
    static constexpr auto IMAGE_REQUEST = "Button_blueL";
    static constexpr auto IMAGE_END = "Button_grayL";

    void Setup(const FriendItemData& row);
    void SetButtonStatus(int state);
    void OnClickButton();

private:
    DESCRIBED;

    Routine WishFlow(FriendItemData row);

    Ref<MultiButton> m_Button;
    Ref<Text> m_ButtonText;
    Ref<QMLib::ImageSelector> m_ImageSelector;
    std::optional<FriendItemData> m_ItemData;
};
