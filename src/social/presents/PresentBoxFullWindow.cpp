/*
 * Lists the presents one page at a time, receives them singly or all together, and reloads the
 * page from the server afterwards. A tap leads through ItemClickAction to a receipt, a question or
 * a message; after the server's answer UpdateListData replaces m_ItemDataList, and the buttons and
 * notice follow from that list. m_IsPlaying marks a running request and turns taps away. Receiving
 * deco parts only sets m_CallDecoListUpdate, and CloseFlow fetches the deco list once at the end.
 */
#include "social/presents/PresentBoxFullWindow.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoListCalls.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "missions/UnreadRewards.h"
#include "social/presents/PresentBoxAllReceiveWindow.h"
#include "social/presents/PresentBoxScroll.h"
#include "social/presents/PresentGrant.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(PresentBoxFullWindow, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_NonPresentText);
    FIELD(m_PageNumText);
    FIELD(m_Scroll);
    FIELD(m_AllGetButton);
    FIELD(m_BeforePageButton);
    FIELD(m_NextPageButton);
    HANDLER(OnAllGetButton);
    HANDLER(OnBeforePageButton);
    HANDLER(OnNextPageButton);
    HANDLER(OnCloseButton);
}

using namespace MasterTextHomeDefine;
using MenuDefs::PresentStatus;

namespace {

constexpr float BackdropFadeSeconds = 0.5f;
constexpr float ReceiptPauseSeconds = 0.5f;

// True for presents that can be taken without a loss. Those that would go over the limit have
// another status, so the receipt of all leaves them out.
bool CanReceive(const PresentItemData& present) {
    return present.Status == static_cast<int>(PresentStatus::CanReceive);
}

std::string ItemName(const PresentItemData& present) {
    return MenuUtility::GetRewardItemName(static_cast<GameDefs::RewardItemType>(present.Category), present.ItemId);
}

void FadeBackdrop(bool fadein) {
    if (const auto& hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(fadein, BackdropFadeSeconds);
}

} // namespace

void PresentBoxFullWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    // The list goes in first, because ShowPageNumbers looks through it to enable the receive-all
    // button.
    m_ItemDataList = request->PresentDataList;
    DispNonPresentText(static_cast<int>(m_ItemDataList.size()));
    // The total is raised to the current page at least: page 1 of a stated 0 shows as "1/1".
    ShowPageNumbers(request->NowPageNum, std::max(request->TotalPageNum, request->NowPageNum));
}

void PresentBoxFullWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_CallDecoListUpdate = false;
    m_IsClosing = false;
    m_IsPlaying = false;
    m_FullDialogHeaderController->Setup(FullDialogHeaderController::SelectType::PRESENT,
                                        {this, &PresentBoxFullWindow::OnCloseButton}, false);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
    FadeBackdrop(true);
}

void PresentBoxFullWindow::OnOpenAnimEnd() {
    // The list is loaded at the first end of the opening animation only; later reloads belong to
    // UpdateListData.
    if (std::exchange(m_IsOpen, true)) return;
    DispNonPresentText(static_cast<int>(m_ItemDataList.size()));
    m_Scroll->LoadData(m_ItemDataList, {this, &PresentBoxFullWindow::ItemClickAction});
}

void PresentBoxFullWindow::DispNonPresentText(int num) {
    m_NonPresentText->SetActive(num < 1);
    // Writes through the returned reference into the profile, and has to come before the HUD
    // redraws its notice marks.
    MyProfile().NotificationCount(MenuDefs::GlobalMenuType::MailBox) = num;
    if (const auto& hud = GameMenuController::Instance()) hud->SetGlobalMenuNoticeMarkUpdate();
}

void PresentBoxFullWindow::ShowPageNumbers(int nowPage, int totalPage) {
    m_NowPage = nowPage;
    m_TotalPage = totalPage;
    m_PageNumText->SetText(Format("{0}/{1}", nowPage, totalPage));
    m_AllGetButton->SetEnabled(std::ranges::any_of(m_ItemDataList, CanReceive));
    // On page 1 of 3 only the next button works, on 2 of 3 both do, and on 1 of 1 neither.
    m_BeforePageButton->interactable = nowPage > 1;
    m_NextPageButton->interactable = nowPage < totalPage;
}

void PresentBoxFullWindow::ItemClickAction(const PresentItemData& data) {
    if (m_IsPlaying) return;
    if (CanReceive(data)) {
        ItemReceive(data.PresentId);
    } else {
        OpenWarningWindow(data);
    }
}

void PresentBoxFullWindow::OpenWarningWindow(const PresentItemData& data) {
    if (data.Status == static_cast<int>(PresentStatus::CanReceiveOverDelete)) {
        StartRoutine(OpenReceiveCheckOverDelete(data));
        return;
    }
    OpenMessage(HomeText(PRESENT_LIMIT_OVER_TITLE1), HomeText(PRESENT_LIMIT_OVER_TEXT1));
}

// Takes the present by value, since the list it came from may be replaced while the question is
// open. For the same reason a yes goes on by ID, which ItemReceive looks up in the list of that
// moment.
Routine PresentBoxFullWindow::OpenReceiveCheckOverDelete(PresentItemData data) {
    const std::string question = Format(HomeText(PRESENT_LIMIT_OVER_TEXT2), ItemName(data), data.OverCap());
    if (co_await AskYesNo(HomeText(PRESENT_LIMIT_OVER_TITLE2), question)) ItemReceive(data.PresentId);
}

void PresentBoxFullWindow::ItemReceive(int id) {
    const auto present = std::ranges::find(m_ItemDataList, id, &PresentItemData::PresentId);
    // An ID that is no longer listed starts nothing.
    if (present != m_ItemDataList.end()) StartRoutine(Receive(*present));
}

// Receives one present. The reload runs inside this routine's busy time and keeps the scroll
// position. The present is granted from the copy in data, as the reload has replaced the list by
// then, and it is granted even if the reload fails.
Routine PresentBoxFullWindow::Receive(PresentItemData data) {
    if (m_IsPlaying) co_return;
    std::optional<Guard> playing = Hold(m_IsPlaying);
    const auto answer = co_await Call<NetworkRequestPresentReceive>(std::vector{data.PresentId});
    if (!answer) {
        // Freed before the reload starts, because UpdateListData puts back the value it finds.
        // Were the flag still true, the reload would set it to true again at its end, with nobody
        // left to clear it.
        playing.reset();
        StartRoutine(UpdateListData(m_NowPage, true));
        co_return;
    }
    co_await Seconds(ReceiptPauseSeconds);
    co_await UpdateListData(m_NowPage, false);
    GrantPresents({data});
    if (data.Category == static_cast<int>(GameDefs::RewardItemType::DecoParts)) m_CallDecoListUpdate = true;
    co_await NextFrame();
}

void PresentBoxFullWindow::OnAllGetButton() {
    if (!m_IsPlaying && !m_ItemDataList.empty()) StartRoutine(OpenAllReceiveWindow());
}

// Receives each receivable present of the loaded page in one request, then shows what the server
// reports as opened. It does not call GrantPresents itself: the dialog grants its list when it
// closes, and a second call here would count everything twice.
Routine PresentBoxFullWindow::OpenAllReceiveWindow() {
    std::optional<Guard> playing = Hold(m_IsPlaying);
    std::vector<int> ids;
    for (const PresentItemData& present : m_ItemDataList) {
        if (CanReceive(present)) ids.push_back(present.PresentId);
    }
    // The request is kept, not just its answer, because the answer is read by reference and the
    // request is asked later about rows it left out.
    const auto request = std::make_shared<NetworkRequestPresentReceive>(ids);
    co_await Send(request);
    // Freed for the same reason as in Receive: both reloads below take the flag themselves and
    // restore what they found.
    playing.reset();
    const auto& answer = request->response();
    if (!answer) {
        StartRoutine(UpdateListData(m_NowPage, true));
        co_return;
    }
    PresentBoxAllReceiveWindow::OpenParameter received;
    for (const auto& opened : answer.present_list) {
        received.ReceiveDataList.emplace_back(opened);
        if (opened.category == static_cast<int>(GameDefs::RewardItemType::DecoParts)) m_CallDecoListUpdate = true;
    }
    co_await ShowDialog(MenuDialogId::PresentBoxAllReceive, DialogParameter::With(received));
    // What an opened present that could not be read gave is read again once the others are granted.
    if (request->HasLeftRowsOut("Open")) {
        // A row that could not be read may have been a deco part, so the deco list is fetched at
        // the close to be sure.
        m_CallDecoListUpdate = true;
        ReadBackUnreadRewards();
    }
    co_await UpdateListData(m_NowPage, true);
}

Routine PresentBoxFullWindow::UpdateListData(int dispPageNum, bool setScrollberTop) {
    // A single receipt reloads within its own busy time, so the flag is taken, not tested.
    const bool wasPlaying = std::exchange(m_IsPlaying, true);
    // Restores the earlier value on each way out: false after a page change, true inside Receive,
    // whose own guard then clears it.
    const Guard playing{[this, wasPlaying] { m_IsPlaying = wasPlaying; }};
    const auto answer = co_await Call<NetworkRequestPresentListGet>(dispPageNum);
    // On failure the old list, page numbers and buttons stay as they were.
    if (!answer) co_return;
    m_ItemDataList = PresentsOf(answer.present_list);

    // The list is rebuilt within this frame, so nothing half-built is ever drawn.
    if (setScrollberTop) m_Scroll->SetScrollbarValue(1);
    m_Scroll->LoadData(m_ItemDataList, {this, &PresentBoxFullWindow::ItemClickAction});

    ShowPageNumbers(std::max(answer.nowPageNum, 1), std::max(answer.totalPageNum, answer.nowPageNum));
    DispNonPresentText(static_cast<int>(m_ItemDataList.size()));
    co_await NextFrame();
}

void PresentBoxFullWindow::OnBeforePageButton() {
    // The page limits are tested here too, so the request can't ask for a page below 1, whatever
    // state the button is in.
    if (!m_IsPlaying && m_NowPage > 1) StartRoutine(UpdateListData(m_NowPage - 1, true));
}

void PresentBoxFullWindow::OnNextPageButton() {
    if (!m_IsPlaying && m_NowPage < m_TotalPage) StartRoutine(UpdateListData(m_NowPage + 1, true));
}

void PresentBoxFullWindow::OnCloseButton() {
    if (!m_IsPlaying && !m_IsClosing) StartRoutine(CloseFlow());
}

// m_IsClosing stays set until the next Open, so further taps on close start no second flow while
// the deco list loads. The result of that call is not looked at: the window closes even if it
// failed.
Routine PresentBoxFullWindow::CloseFlow() {
    m_IsClosing = true;
    if (m_CallDecoListUpdate && UserDataManager::isExist()) {
        co_await Call<NetworkRequestDecoListGet>();
        if (const auto& hud = GameMenuController::Instance()) hud->UpdateDecoListDisplay();
    }
    CloseSelf();
    FadeBackdrop(false);
    if (const auto& board = GameSceneController::Instance()) board->SetNowTouch();
}
