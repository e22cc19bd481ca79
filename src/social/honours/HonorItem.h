#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/honours/HonorItemData.h"

class MultiButton;
namespace engine {
class Image;
} // namespace engine

/// One honour in a row of the honours window: its name, and a mark while its reward waits. Unearned ones are grey.
class HonorItem : public Component {
public:
    static constexpr auto ActiveColor = "#FFFFFFFF";
    static constexpr auto InactiveColor = "#C0C0C0FF";

    using ClickAction = Callback<void(const HonorItemData&)>;

    /// Hides the place when it has no honour.
    void Setup(const std::optional<HonorItemData>& honour, ClickAction clickAction);
    void OnClickButton();

private:
    DESCRIBED;

    Ref<Text> m_NameText;
    Ref<engine::Image> m_FrameImage;
    Ref<Object> m_NoticeIcon;
    Ref<MultiButton> m_Button;
    std::optional<HonorItemData> m_HonorData;
    ClickAction m_ClickAction;
};
