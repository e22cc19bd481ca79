#pragma once

#include "social/honours/HonorItemData.h"
#include "ui/screens/MenuDialogBase.h"

class HonorScroll;
class HonorTab;

/// The honours, one tab to each category; a tab is marked while one of its rewards waits. A tap opens the honour's
/// description, from which a waiting reward is received or an owned honour becomes the player's title.
class HonorWindow : public MenuDialogBase {
public:
    struct OpenParameter {};

    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;

    void OnTabCity() { TabElementsDisplay(MenuDefs::HonorCategory::City); }
    void OnTabMap() { TabElementsDisplay(MenuDefs::HonorCategory::Map); }
    void OnTabCollector() { TabElementsDisplay(MenuDefs::HonorCategory::Collector); }
    void OnTabMission() { TabElementsDisplay(MenuDefs::HonorCategory::Mission); }
    void OnTabContact() { TabElementsDisplay(MenuDefs::HonorCategory::Contact); }
    void OnTabOther() { TabElementsDisplay(MenuDefs::HonorCategory::Other); }

private:
    DESCRIBED;

    void TabNoticeDisplay(MenuDefs::HonorCategory category);
    void TabElementsDisplay(MenuDefs::HonorCategory category);
    void HonorClickAction(const HonorItemData& honour);
    Routine OpenHonorDescriptionWindow(HonorItemData honour);
    Routine OpenHonorRewardWindow(HonorItemData honour);
    Routine HonorSettingAPI(HonorItemData honour);

    Ref<HonorScroll> m_Scroll;
    Ref<Object> m_TabRoot;
    std::vector<HonorItemData> m_Honors;
    std::vector<Ref<HonorTab>> m_TabList;
    bool m_IsPlaying = false;
    bool m_IsOpen = false;
};
