#pragma once

#include "shops/gacha/GachaResultItemData.h"
#include "shops/gacha/list/GachaItemData.h"
#include "ui/screens/MenuDialogBase.h"

class FullDialogHeaderController;
class GachaItemScroll;
class MultiImageSelector;

/// The list of the gachas that can be played now, from which a play leaves for the gacha scene. Opened again after
/// a play, it shows the prizes once its lineup has loaded.
class GachaFullWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        /// The prizes of a play that has just ended.
        std::vector<GachaResultItemData> ResultDataList{};
    };

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    DialogValue Close() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnCloseButton();

    /// The buy action of every cell.
    void BuyButtonClickAction(const GachaItemData::ButtonData& button, int buttonIndex);
    /// Tells that a gacha has ended, and ends when the player has read it.
    Routine OpenGachaEndedDialog();

private:
    DESCRIBED;

    Routine LoadGachaLineupData();
    RoutineOf<std::vector<BannerInfo>> LoadBanners();
    void AddGachas(const std::vector<NWGachaListGet::GachaInfo>& lineup, const std::vector<BannerInfo>& banners);
    Routine SettingGachaResultData();
    void Setup();

    Routine BuyFlow(GachaItemData::ButtonData button, int buttonIndex);
    /// Whether the player has agreed to the play.
    RoutineOf<bool> AskToPlay(GachaItemData::ButtonData button);
    static void LeaveForGachaScene(const GachaItemData::ButtonData& button, int buttonIndex);

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<GachaItemScroll> m_Scroll;
    Ref<MultiImageSelector> m_TicketIconSelector;
    Ref<Text> m_TicketNumText;
    Ref<MultiImageSelector> m_FriendPointIconSelector;
    Ref<Text> m_FriendPointNumText;
    std::vector<GachaItemData> m_GachaDataList;
    std::vector<GachaResultItemData> m_ResultDataList;
    bool m_IsOpenAnimEnd = false;
    bool m_IsLoading = false;
    bool m_IsBuying = false;
};
