#pragma once

#include "engine/ui/graphics/Text.h"
#include "social/honours/HonorItemData.h"

class MultiImageSelector;
namespace engine {
class Image;
} // namespace engine

/// The reward of an honour, bright while it waits and grey once received.
class HonorRewardDisplay : public Component {
public:
    static constexpr auto ActiveColor = "#FFFFFFFF";
    static constexpr auto InactiveColor = "#C0C0C0FF";

    /// Hidden without an honour.
    void Setup(const std::optional<HonorItemData>& honour);

private:
    DESCRIBED;

    Ref<MultiImageSelector> m_ImageSelector;
    Ref<engine::Image> m_FrameImage;
    Ref<Text> m_ItemNumText;
};
