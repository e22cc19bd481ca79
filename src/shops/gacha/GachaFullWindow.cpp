/*
 * Lists the gachas, has the player confirm a play and hands that play to the gacha scene. The end
 * of the opening animation starts the load, which groups the server's button entries by gacha,
 * fills the scroll and then shows the prizes that the window was opened with. A tap on a button
 * runs BuyFlow: it checks the balance, asks, copies the button into GachaActData and switches the
 * scene. m_IsLoading and m_IsBuying are held by their routines, and either one blocks both the
 * close button and further taps.
 */
#include "shops/gacha/GachaFullWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "board/items/BoardItemManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundManager.h"
#include "net/banner/NetworkRequestBannerGet.h"
#include "shops/ShopInstantDialog.h"
#include "shops/gacha/GachaActData.h"
#include "shops/gacha/list/GachaExpendWindow.h"
#include "shops/gacha/list/GachaItemScroll.h"
#include "shops/gacha/result/GachaMultiResultWindow.h"
#include "shops/gacha/result/GachaSingleResultWindow.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuSysManager.h"

using namespace MasterTextHomeDefine;
using GachaDefs::CurrencyType;

DESCRIBE(GachaFullWindow, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_Scroll);
    FIELD(m_TicketIconSelector);
    FIELD(m_TicketNumText);
    FIELD(m_FriendPointIconSelector);
    FIELD(m_FriendPointNumText);
    HANDLER(OnCloseButton);
}

namespace {

constexpr float BackdropFadeSeconds = 0.5f;
/// The warm gradient behind the gachas.
constexpr Color BackdropPrimary{1, 250 / 255.0f, 214 / 255.0f, 1};
constexpr Color BackdropSecondary{1, 187 / 255.0f, 235 / 255.0f, 1};

constexpr auto TicketIcon = "Icon_ticket";
constexpr auto FriendPointIcon = "Icon_friendP";

/// Dice float over the board, and a full window hides them while it shows.
void HideDice() {
    if (const auto items = BoardItemManager::Instance()) items->HideDice();
}

// Puts the currency's name, taken from the global texts, into the shortage template of the home
// texts.
std::string ShortageMessage(int currencyTextId) {
    return Format(HomeText(GACHA_SHORTAGE_MESSAGE), Master().GetText(TextCategory::Global, currencyTextId));
}

} // namespace

void GachaFullWindow::Initialize() {
    m_FullDialogHeaderController->Setup(FullDialogHeaderController::SelectType::GACHA,
                                        {this, &GachaFullWindow::OnCloseButton}, true);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
}

void GachaFullWindow::SetCustomParam(const DialogValue& arg) {
    // Only stored here; SettingGachaResultData takes the prizes out again once the scroll is
    // filled.
    if (const auto* param = arg.As<OpenParameter>()) m_ResultDataList = param->ResultDataList;
    m_TicketIconSelector->Apply(TicketIcon);
    m_FriendPointIconSelector->Apply(FriendPointIcon);
    // The counts stay blank until Setup writes them after the load, so no outdated balance shows
    // in the meantime.
    m_TicketNumText->SetText("");
    m_FriendPointNumText->SetText("");
}

void GachaFullWindow::OnOpenAnimEnd() {
    // The flag is set before the routine starts, so a repeated call cannot begin a second load.
    if (m_IsOpenAnimEnd || m_IsLoading) return;
    m_IsOpenAnimEnd = true;
    StartRoutine(LoadGachaLineupData());
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->BgmPlay("BGM_menu_03");
}

// The board's full-screen image covers it while the window shows, and its fading out re-arms the dice.
void GachaFullWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    // The window also opens where there is no HUD; it then goes without the backdrop.
    if (const auto& hud = GameMenuController::Instance()) {
        hud->FullScreenImageSetFade(true, {}, Color::White(), BackdropPrimary, BackdropSecondary, BackdropFadeSeconds);
    }
}

DialogValue GachaFullWindow::Close() {
    const DialogValue answer = MenuDialogBase::Close();
    if (const auto& hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(false, BackdropFadeSeconds);
    if (const auto board = GameSceneController::Instance()) board->SetNowTouch();
    return answer;
}

void GachaFullWindow::OnCloseButton() {
    // Closing waits, because the load and the purchase are still working with this window.
    if (m_IsLoading || m_IsBuying) return;
    CloseSelf();
    // Undoes the music change made in OnOpenAnimEnd. It belongs to this button's path, not to
    // Close, so closing the window by another way does not switch the music.
    if (const auto board = GameSceneController::Instance()) board->ChangetoDefaultBGM();
}

Routine GachaFullWindow::LoadGachaLineupData() {
    const Guard loading = Hold(m_IsLoading);
    // The banners come first, because AddGachas needs them to match each gacha with its picture.
    const std::vector<BannerInfo> banners = co_await LoadBanners();
    const auto answer = co_await Call<NetworkRequestGachaListGet>();
    if (answer) AddGachas(answer.List, banners);
    // The balances are taken only from an answer that lists at least one gacha; otherwise the
    // profile keeps its values.
    if (answer && !answer.List.empty()) {
        MyProfile().m_Ticket = answer.User_info.gacha_ticket;
        MyProfile().m_FriendPoint = answer.User_info.friend_point;
    }

    // Reached after a failed call too: the scroll then gets whatever the list holds, and Setup
    // shows the balances already in the profile.
    m_Scroll->LoadData(m_GachaDataList, {this, &GachaFullWindow::BuyButtonClickAction});
    // Started without waiting, so m_IsLoading is released even while the player is still looking
    // at the prizes.
    StartRoutine(SettingGachaResultData());
    Setup();
    co_await NextFrame();
    // The dice are hidden one frame after the fill, and the loading guard is held for one frame
    // more.
    HideDice();
    co_await NextFrame();
}

RoutineOf<std::vector<BannerInfo>> GachaFullWindow::LoadBanners() {
    // Without its banners the lineup is still shown.
    const auto answer = co_await Call<NetworkRequestBannerGet>(NWBannerGet::BANNER_ID::GachaNormal);
    co_return answer ? answer.Banner : std::vector<BannerInfo>{};
}

void GachaFullWindow::AddGachas(const std::vector<NWGachaListGet::GachaInfo>& lineup,
                                const std::vector<BannerInfo>& banners) {
    for (const NWGachaListGet::GachaInfo& entry : lineup) {
        const int id = entry.gacha_id;
        // The first entry of a gacha collects all its buttons, and later ones are skipped. Entries
        // with the ids 7, 9, 7 give two rows: 7 with two buttons, then 9 with one.
        if (std::ranges::any_of(m_GachaDataList, [id](const auto& item) { return item.GachaData.Id == id; })) continue;
        std::vector<NWGachaListGet::GachaInfo> buttons;
        std::ranges::copy_if(lineup, std::back_inserter(buttons),
                             [id](const auto& other) { return other.gacha_id == id; });
        // A gacha without a matching banner still gets its row, with a null banner.
        const auto banner = std::ranges::find(banners, id, &BannerInfo::target_id);
        m_GachaDataList.push_back(GachaItemData::FromLineup(buttons, banner == banners.end() ? nullptr : &*banner));
    }
}

Routine GachaFullWindow::SettingGachaResultData() {
    if (m_ResultDataList.empty()) co_return;
    // Emptying the member makes sure that the same prizes are not shown a second time.
    const auto prizes = std::exchange(m_ResultDataList, {});
    const DialogValue window = prizes.size() == 1 ? DialogValue(GachaSingleResultWindow::OpenParameter{prizes.front()})
                                                  : DialogValue(GachaMultiResultWindow::OpenParameter{prizes});
    // The dialog and its parameter type must agree, so both are chosen by the same test: one prize
    // opens the single window, ten open the multi window.
    const MenuDialogId id = prizes.size() == 1 ? MenuDialogId::GachaResultSingle : MenuDialogId::GachaResultMulti;
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->JinglePlay("JNG_05");
    // The callback writes to this local by reference. The loop below keeps the routine, and with
    // it the local, alive until the dialog has closed.
    bool isOpen = true;
    MenuDialogManager::Instance()->OpenDialog(id, {this, [&isOpen](const DialogValue&) { isOpen = false; }},
                                              DialogParameter::With(window));
    while (isOpen) {
        // Repeated each frame, so dice that reappear while the prizes show are hidden again.
        HideDice();
        co_await NextFrame();
    }
}

void GachaFullWindow::Setup() {
    m_TicketIconSelector->Apply(TicketIcon);
    m_TicketNumText->SetText(std::to_string(MyProfile().m_Ticket));
    m_FriendPointIconSelector->Apply(FriendPointIcon);
    m_FriendPointNumText->SetText(std::to_string(MyProfile().m_FriendPoint));
}

Routine GachaFullWindow::OpenGachaEndedDialog() {
    co_await ShowMessage(HomeText(GACHA_END_TITLE), HomeText(GACHA_END_MESSAGE));
}

void GachaFullWindow::BuyButtonClickAction(const GachaItemData::ButtonData& button, int buttonIndex) {
    if (m_IsLoading || m_IsBuying) return;
    StartRoutine(BuyFlow(button, buttonIndex));
}

// The button is copied, since the routine goes on after the tap's reference may have gone.
Routine GachaFullWindow::BuyFlow(GachaItemData::ButtonData button, int buttonIndex) {
    const Guard busy = Hold(m_IsBuying);
    // On a refusal the guard releases m_IsBuying, and the player can tap again.
    if (!co_await AskToPlay(button)) co_return;
    LeaveForGachaScene(button, buttonIndex);
    // The window goes with the board scene; until then no other play may start.
    co_await Until([] { return false; });
}

RoutineOf<bool> GachaFullWindow::AskToPlay(GachaItemData::ButtonData button) {
    // A free button needs only a plain yes or no; it skips the balance checks, the tutorial steps
    // and the expense dialog.
    if (button.IsFree == 1) co_return co_await AskYesNo("", HomeText(GACHA_FREE_MESSAGE));
    const UserProfileData& profile = MyProfile();
    // A balance equal to the price is enough: with a price of 3, three tickets pass and two bring
    // up the shortage message.
    if (button.CurrencyType == CurrencyType::Ticket && profile.m_Ticket < button.Price) {
        co_await ShowMessage("", ShortageMessage(MasterTextGlobalDefine::GachaTicket));
        co_return false;
    }
    if (button.CurrencyType == CurrencyType::FriendPoint && profile.m_FriendPoint < button.Price) {
        co_await ShowMessage("", ShortageMessage(MasterTextGlobalDefine::GachaPoint));
        co_return false;
    }
    if (button.CurrencyType == CurrencyType::Gem && profile.m_Gem < button.Price) {
        bool isOpen = true;
        ShopInstantDialog::OpenShortageGemDialog({this, [&isOpen] { isOpen = false; }});
        // The wait keeps isOpen alive for the callback. The play ends here whatever the player did
        // in the dialog, so a new tap is needed to try again.
        co_await Until([&isOpen] { return !isOpen; });
        co_return false;
    }
    // Reported on the tap itself, before the player confirms, and only for a single play paid with
    // a ticket.
    if (button.CurrencyType == CurrencyType::Ticket && button.PlayType == GachaDefs::PlayType::Single) {
        TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapGachaPlayTicket1);
    }
    const DialogValue answer =
        co_await ShowDialog(MenuDialogId::GachaExpend, DialogParameter::With(GachaExpendWindow::OpenParameter{button}));
    if (!answer.IsYes()) co_return false;
    // Reported only after a yes, but for any button that is not free, whatever its currency.
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapGachaPlayTicketYes);
    co_return true;
}

void GachaFullWindow::LeaveForGachaScene(const GachaItemData::ButtonData& button, int buttonIndex) {
    // Create keeps an existing carrier, so every field is written below and nothing remains from
    // an earlier play.
    GachaActData::Create();
    const auto& handOver = GachaActData::Instance();
    handOver->GachaId = button.GachaId;
    handOver->GachaPlayType = button.PlayType;
    handOver->GachaType = button.GachaType;
    // The list counts buttons from 0 and the carrier from 1: index 0 is handed over as button 1.
    handOver->GachaButtonNum = buttonIndex + 1;
    handOver->PaymentType = button.CurrencyType;
    // The play's answer takes the price: a play that the server refuses has cost nothing.
    handOver->Price = button.IsFree == 1 ? 0 : button.Price;
    // The fade colour is set before the scene switch is asked for.
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    GameSceneController::Instance()->GoToGachaScene();
}
