/*
 * Declares the event's top dialog, which takes its content from one OpenParameter and draws it in
 * one of two layouts. The parameter's ids lead to master records that decide layout, closed state
 * and colours; its numbers are shown as points and ranks. ColoringTargets gathers the parts to be
 * tinted. The private pair Begin and Release guards the buttons, and the two routines fetch reward
 * data from the server before they open a further dialog.
 */
#pragma once

#include "data/master/records/MasterLimitedEventColorData.h"
#include "data/master/records/MasterLimitedEventData.h"
#include "data/master/records/MasterLimitedEventDetailData.h"
#include "data/wire/BannerInfo.h"
#include "ui/screens/MenuDialogBaseEx.h"
#include "ui/screens/MenuDialogManager.h"

namespace engine {
class Graphic;
class Image;
} // namespace engine

class LimitedEventUserInfoDisplay;
class UIRawImageDownload;

/// The dialogs LimitedEventTop and LimitedEventTopForRanking: the event's period, pictures, the player's points and
/// rank, in the event's colours, with the ways to its missions, the shops, its page, its rewards and its ranking.
class LimitedEventWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        int LimitedEventId = 0;
        // Keys the period text, the colour record and the event's page as well as the detail
        // record; 0 makes the detail button do nothing.
        int LimitedEventDetailId = 0;
        int LimitedEventSpanId = 0;
        int LimitedEventStatus = 0;
        int LimitedEventPoint = 0;
        int LimitedEventRanking = 0;
        // The previous rank, which the user line compares with LimitedEventRanking to choose its
        // arrow.
        int LimitedEventBefore = 0;
        std::vector<BannerInfo> Banners;
        std::vector<BannerInfo> TopBanners;
    };

    /// The parts that take a colour of the event's colour record.
    struct ColoringTargets {
        Ref<Image> m_TermFrameOver;
        Ref<Image> m_TermFrameUnder;
        Ref<Text> m_TermText;
        std::vector<Ref<Graphic>> m_OverLaceList;
        std::vector<Ref<Graphic>> m_UnderLaceList;
        std::vector<Ref<Graphic>> m_DesignList;
        std::vector<Ref<Graphic>> m_BackgroundList;
        std::vector<Ref<Graphic>> m_SubMenuFrameOverList;
        std::vector<Ref<Graphic>> m_SubMenuFrameUnderList;
        std::vector<Ref<Graphic>> m_SubMenuAccesaryList;
        Ref<Text> m_SubMenuBorderLine;

        // Const, because it changes the graphics the references point to and not the references
        // themselves.
        void Apply(const MasterData::MasterLimitedEventColorData& colorData) const;
        // Each colours one part from a colour text.
        void SetTermFrameOverColor(std::string_view color) const;
        void SetTermFrameUnderColor(std::string_view color) const;
        void SetTermTextColor(std::string_view color) const;
        void SetOverLaceColor(std::string_view color) const;
        void SetUnderLaceColor(std::string_view color) const;
        void SetDesignColor(std::string_view color) const;
        void SetBackgroundColor(std::string_view color) const;
        void SetSubMenuFrameOverListColor(std::string_view color) const;
        void SetSubMenuFrameUnderListColor(std::string_view color) const;
        void SetSubMenuAccesaryListColor(std::string_view color) const;
        void SetSubMenuBorderLineColor(std::string_view color) const;

        FIELDS(m_TermFrameOver, m_TermFrameUnder, m_TermText, m_OverLaceList, m_UnderLaceList, m_DesignList,
               m_BackgroundList, m_SubMenuFrameOverList, m_SubMenuFrameUnderList, m_SubMenuAccesaryList,
               m_SubMenuBorderLine)
    };

    void SetCustomParam(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnUpdate() override;
    void OnAndroidBackButton() override { OnCloseButton(); }

    void OnCloseButton();
    void OnMissionButton();
    void OnShopButton();
    void OnGachaButton();
    void OnDetailButton();
    void OnRewardButton();
    void OnRankingButton();

    void ColorSetting(const MasterData::MasterLimitedEventColorData* colorData);
    void SetupDisplay();

private:
    DESCRIBED;

    void ShowContents(const Ref<Object>& shown, const Ref<Object>& hidden);
    void SetupRankingContents(bool isClosed);
    /// The first step of every button: false while another action runs.
    bool Begin();
    // To be passed with a dialog that opens over this one; its closing lets the buttons work
    // again.
    MenuDialogManager::OnDialogClose Release();
    Routine OpenRewardWindow();
    Routine OpenRankingWindow();

    Ref<Text> m_PeriodText;
    Ref<Object> m_EndNoticeText;
    Ref<Object> m_DefaultContents;
    Ref<Object> m_DefaultMissionButton;
    Ref<Object> m_DefaultShopButton;
    Ref<Object> m_RankingContents;
    Ref<Object> m_RankingMissionButton;
    Ref<Object> m_RankingShopButton;
    Ref<Object> m_RankingEndDetailText;
    Ref<Text> m_PointNumText;
    Ref<Text> m_RankingNumText;
    Ref<UIRawImageDownload> m_TopImage;
    Ref<UIRawImageDownload> m_BannerImage;
    ColoringTargets m_ColoringTargets;
    Ref<LimitedEventUserInfoDisplay> m_UserEventInfoDisplay;

    // Kept after setup, since the buttons read the ids, the points and the rank long after
    // opening.
    OpenParameter m_Param;
    // These three are looked up anew with each parameter and never freed here; each is tested for
    // null before use.
    const MasterData::MasterLimitedEventData* m_LimitedEventData = nullptr;
    const MasterData::MasterLimitedEventDetailData* m_LimitedEventDetailData = nullptr;
    const MasterData::MasterLimitedEventColorData* m_LimitedEventColorData = nullptr;
    // True from the start of the top picture's load until OnUpdate has seen it done.
    bool m_IsDownloading = false;
    // True while an action runs, and for good once the window is on its way out.
    bool m_IsPlaying = false;
};
