#pragma once

#include "data/defs/MenuDefs.h"
#include "events/limited/LimitedEventCalls.h"
#include "ui/screens/MenuDialogBase.h"

class LimitedEventRankingScroll;
class LimitedEventRankingTab;
class MultiButton;

/// The dialog LimitedEventRanking: one page of an event's ranking at a time, on the tabs of its top and of the
/// player's own page, with the places that the player lacks to the next reward band. Once the ranking is over, it
/// shows the final rank and lets the player receive the ranking reward.
class LimitedEventRankingWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int EventId = 0;
        int UserRank = 0; ///< 0: no rank. Follows the last page that holds the player.
        int EventPoint = 0;
        bool IsRankingFinish = false;
        std::vector<LimitedEventRankingRewardScrollData> RankingRewardDataList;
    };

    /// A part that shows or hides as a whole.
    struct NeedRankToNextReward {
        Ref<Object> m_Root;
        Ref<Text> m_NeedRankText;
        void SetVisible(bool isVisible) const;
        FIELDS(m_Root, m_NeedRankText)
    };

    struct NoRankDisplay {
        Ref<Object> m_Root;
        Ref<Text> m_MessageText;
        void SetVisible(bool isVisible) const;
        FIELDS(m_Root, m_MessageText)
    };

    void Open(const DialogValue& arg) override;
    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }

    void OnCloseButton() { CloseSelf(); }
    void OnTopPageTabButton() { TabElementsDisplay(MenuDefs::LimitedEventRankingTabType::TopPage); }
    void OnMyPageTabButton() { TabElementsDisplay(MenuDefs::LimitedEventRankingTabType::MyPage); }
    void OnHigherPageButton() { StartRoutine(SelectPageDisplay(m_NowPage - 1)); }
    void OnLowerPageButton() { StartRoutine(SelectPageDisplay(m_NowPage + 1)); }
    void OnRewardButton();

    void TabElementsDisplay(MenuDefs::LimitedEventRankingTabType type);
    /// The places between the player's rank and the next better band's end; 0 when there is none.
    int NeedRankForNextreward() const;
    static int PlacesToNextBand(int rank, const std::vector<LimitedEventRankingRewardScrollData>& bands);

    int NowPage() const { return m_NowPage; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    DESCRIBED;

    Routine SelectPageDisplay(int pageNum, MenuDefs::LimitedEventRankingTabType highlighted);
    /// Whether the page came and is shown.
    RoutineOf<bool> SelectPageDisplay(int pageNum);
    Routine RankingRewardGet();
    void ShowNoRank();
    void ShowMessageInPlaceOfList(int message);
    void ShowPageButtons(int page, int pageAll);
    void WriteNeedRank();
    void ShowFinalRank(bool isReward);

    Ref<LimitedEventRankingScroll> m_Scroll;
    Ref<Object> m_TabRoot;
    Ref<MultiButton> m_HigherPageButton;
    Ref<MultiButton> m_LowerPageButton;
    Ref<Object> m_RewardButton;
    Ref<Object> m_NoRewardButton;
    Ref<Object> m_RankingRewardObject;
    Ref<Object> m_FinalRankViewObject;
    Ref<Text> m_FinalRankText;
    NeedRankToNextReward m_NeedRankDisplay;
    NoRankDisplay m_NoRankDisplay;
    Ref<Text> m_FooterText;

    std::vector<Ref<LimitedEventRankingTab>> m_TabList;
    std::optional<OpenParameter> m_CustomParam;
    int m_NowPage = 0;
    int m_TotalPage = 0;
    bool m_IsOpen = false;
    bool m_IsPlaying = false;
};
