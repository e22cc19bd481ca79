#pragma once

#include "data/defs/MenuDefs.h"
#include "events/limited/LimitedEventCalls.h"
#include "ui/screens/MenuDialogBase.h"

class LimitedEventPointRewardScroll;
class LimitedEventRankingRewardScroll;
class LimitedEventRewardTab;
class LimitedEventUserInfoDisplay;
namespace engine {
class Text;
} // namespace engine

/// The dialog LimitedEventReward: what an event pays, at point thresholds and by ranking bands, on two tabs. It only
/// shows; an outfit or a decoration among the rewards opens its detail.
class LimitedEventRewardWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int EventId = 0;
        int NowEventPoint = 0;
        std::vector<LimitedEventPointRewardData> PointRewardDataList;
        /// None where the list could not be read.
        std::optional<std::vector<LimitedEventRankingRewardScrollData>> RankingRewardDataList;
    };

    void Open(const DialogValue& arg) override;
    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { CloseSelf(); }

    void OnCloseButton();
    void OnPointTabButton();
    void OnRankingTabButton();
    void TabElementsDisplay(MenuDefs::LimitedEventRewardCategory category);

private:
    DESCRIBED;

    Routine ShowTab(MenuDefs::LimitedEventRewardCategory category);
    std::string NoRankingRewardWords() const;
    void ShowRankingRewards();

    Ref<LimitedEventUserInfoDisplay> m_UserEventInfoDisplay;
    Ref<LimitedEventPointRewardScroll> m_PointRewardScroll;
    Ref<LimitedEventRankingRewardScroll> m_RankingRewardScroll;
    Ref<Object> m_TabRoot;
    Ref<Object> m_PointRewardNotice;
    /// Shown in place of the ranking's list when it is empty or could not be read.
    Ref<Text> m_NoRankingRewardText;
    std::vector<Ref<LimitedEventRewardTab>> m_TabList;
    std::optional<OpenParameter> m_CustomParam;
    bool m_IsOpen = false;
    bool m_IsPlaying = false;
};
