#pragma once

#include "social/presents/PresentItemData.h"

namespace engine {
class Text;
} // namespace engine
class MultiImageSelector;

/// One present on the screen: its item and count, message, icon, warning and time limit. A tap hands the present to
/// its click action.
class PresentBoxItemDisplay : public Component {
public:
    /// Nothing hides the display.
    void Setup(const std::optional<PresentItemData>& data);
    void SetWarningText(const PresentItemData& data);
    void OnClickButton();

private:
    DESCRIBED;

    Ref<Text> m_TitleText;
    Ref<MultiImageSelector> m_IconSelector;
    Ref<Text> m_MessageText;
    Ref<Text> m_WarningText;
    Ref<Text> m_LimitDateText;
    std::optional<PresentItemData> m_PresentData;
    PresentItemData::Action m_ClickAction;
};
