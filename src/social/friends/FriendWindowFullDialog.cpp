/*
 * Runs the friend window from one model, which is filled by the opening argument and replaced
 * whole after each successful fetch. SetTabDisplay turns the list of the chosen tab into rows with
 * callbacks into this class, and those callbacks start routines that ask the player or the server.
 * When a routine has changed something, it goes through UpdateFriendListData, which fetches,
 * redraws the active tab and recounts the notice marks. The rows and the model share the player
 * records, so marks and wish states written on one side show on the other.
 */
#include "social/friends/FriendWindowFullDialog.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "missions/MissionManager.h"
#include "social/FriendAPI.h"
#include "social/FriendInstantDialog.h"
#include "social/friends/FriendScroll.h"
#include "social/friends/FriendSearchTabParts.h"
#include "social/friends/FriendTabParts.h"
#include "social/friends/FriendUtility.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/MenuTab.h"

DESCRIBE(FriendWindowFullDialog, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_Scroll);
    FIELD(m_NotHaveText);
    FIELD(m_FriendTabParts);
    FIELD(m_SearchTabParts);
    FIELD(m_TabList);
    HANDLER(OnTabButton);
}

using namespace MasterTextHomeDefine;
using Rows = std::vector<std::shared_ptr<FriendItemData::Info>>;

namespace {

constexpr float BackgroundFadeSeconds = 0.5f;
constexpr int WishMission = 7000506;

// Moves each record into shared ownership, so that a row handed to a cell stays valid after the
// model is replaced.
Rows Shared(std::vector<FriendItemData::Info> rows) {
    Rows shared;
    for (FriendItemData::Info& row : rows) {
        shared.push_back(std::make_shared<FriendItemData::Info>(std::move(row)));
    }
    return shared;
}

bool IsWishing(const std::shared_ptr<FriendItemData::Info>& row) {
    return row->wish == FriendAPI::FriendWishes;
}

void FadeBackground(bool isIn) {
    if (const auto& hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(isIn, BackgroundFadeSeconds);
}

} // namespace

// The three row lists must be taken out before the rest of the answer is moved into counts. What
// stays in counts is the numbers and the outfits, beside emptied row lists.
FriendWindowFullDialog::Model FriendWindowFullDialog::ModelOf(NWFriendTabListGet::Result answer) {
    Model model;
    model.friends = Shared(std::exchange(answer.friends, {}));
    model.requests = Shared(std::exchange(answer.requests, {}));
    model.sends = Shared(std::exchange(answer.sends, {}));
    model.counts = std::move(answer);
    return model;
}

void FriendWindowFullDialog::Initialize() {
    m_FullDialogHeaderController->Setup(FullDialogHeaderController::SelectType::FRIEND,
                                        {this, &FriendWindowFullDialog::OnCloseButton}, false);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
}

void FriendWindowFullDialog::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    // The marks are counted from m_Model as it stands once the base class has opened the dialog.
    RefreshMarks();
    FadeBackground(true);
}

void FriendWindowFullDialog::SetCustomParam(const DialogValue& arg) {
    // An argument of another type changes nothing, and then m_HasModel is not set here either.
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    // The optional parts stay hidden until OnOpenAnimEnd picks the first tab.
    m_NotHaveText->GetObject().SetActive(false);
    m_FriendTabParts->SetActive(false);
    m_SearchTabParts->GetObject().SetActive(false);
    m_Model = ModelOf(request->ResponseData);
    m_HasModel = true;
}

void FriendWindowFullDialog::OnOpenAnimEnd() {
    // Builds the first tab once. Without a model there is nothing to show, and m_IsOpen stays
    // false so that a later call can still do it.
    if (m_IsOpen || !m_HasModel) return;
    m_IsOpen = true;
    SetTabDisplay(TabType::Friend);
}

void FriendWindowFullDialog::OnTabButton(int tabId) {
    // Ids outside the range from Friend to Search are ignored, so SetTabDisplay receives values
    // within its enum's bounds.
    if (tabId >= static_cast<int>(TabType::Friend) && tabId <= static_cast<int>(TabType::Search))
        SetTabDisplay(TabType(tabId));
}

void FriendWindowFullDialog::OnCloseButton() {
    CloseSelf();
    FadeBackground(false);
    if (const auto& board = GameSceneController::Instance()) board->SetNowTouch();
}

void FriendWindowFullDialog::UpdateFriendListData() {
    StartRoutine(UpdateFriendListDataCoroutine());
}

// Leaving a tab clears the new marks of its rows; showing the same tab again keeps them.
void FriendWindowFullDialog::SetTabDisplay(TabType type) {
    // Everything that belongs to a single tab is hidden first, so that nothing of the old tab
    // lingers beside the new one.
    m_FriendTabParts->SetActive(false);
    m_SearchTabParts->GetObject().SetActive(false);
    m_NotHaveText->GetObject().SetActive(false);
    if (type != m_ActiveTabType) {
        // Picks the list of the tab being left, while m_ActiveTabType still names it. The search
        // tab has no list, hence the null.
        const Rows* left = m_ActiveTabType == TabType::Friend    ? &m_Model.friends
                           : m_ActiveTabType == TabType::Approve ? &m_Model.requests
                           : m_ActiveTabType == TabType::Request ? &m_Model.sends
                                                                 : nullptr;
        // The conditional makes a temporary copy of the pointer list, which the loop keeps alive.
        // The pointers still lead to the model's own records, so the cleared marks last until the
        // next fetch replaces them.
        for (const auto& row : left ? *left : Rows{}) {
            row->is_new = false;
        }
    }
    m_ActiveTabType = type;

    switch (type) {
    case TabType::Friend: FriendTabDisplay(); break;
    case TabType::Approve: ApproveTabDisplay(); break;
    case TabType::Request: RequestTabDisplay(); break;
    case TabType::Search: SearchTabDisplay(); break;
    }
}

void FriendWindowFullDialog::FriendTabDisplay() {
    std::vector<FriendItemData> rows;
    for (const auto& info : m_Model.friends) {
        rows.push_back(FriendUtility::CreateFriendData(info, m_Model.counts.cordes,
                                                       {this, &FriendWindowFullDialog::ItemClickAction},
                                                       {this, &FriendWindowFullDialog::WishAction}));
    }
    ShowRows(std::move(rows), FRIEND_TAB_FRIEND_ZERO);
    // The numbers come from the model, so a wish counted by WishAction is still right when the
    // player returns to this tab.
    m_FriendTabParts->Setup(m_Model.counts);
}

void FriendWindowFullDialog::ApproveTabDisplay() {
    std::vector<FriendItemData> rows;
    for (const auto& info : m_Model.requests) {
        rows.push_back(FriendUtility::CreateApproveData(info, m_Model.counts.cordes,
                                                        {this, &FriendWindowFullDialog::ItemClickAction},
                                                        {this, &FriendWindowFullDialog::FriendApprove}));
    }
    ShowRows(std::move(rows), FRIEND_TAB_APPROVE_ZERO);
}

void FriendWindowFullDialog::RequestTabDisplay() {
    std::vector<FriendItemData> rows;
    for (const auto& info : m_Model.sends) {
        rows.push_back(FriendUtility::CreateRequestData(info, m_Model.counts.cordes,
                                                        {this, &FriendWindowFullDialog::ItemClickAction},
                                                        {this, &FriendWindowFullDialog::RequestCancel}));
    }
    ShowRows(std::move(rows), FRIEND_TAB_REQUEST_ZERO);
}

void FriendWindowFullDialog::SearchTabDisplay() {
    // The search tab loads no rows, so the cells are switched off here; ShowRows switches them on
    // again for the other tabs.
    m_Scroll->SetItemsActive(false);
    m_SearchTabParts->GetObject().SetActive(true);
    // The search part gets the refetch as its callback, which leaves the window in charge of the
    // model.
    m_SearchTabParts->Setup({this, &FriendWindowFullDialog::UpdateFriendListData});
}

void FriendWindowFullDialog::ShowRows(std::vector<FriendItemData> rows, int emptyText) {
    // Must be read before the rows are moved into the scroll, after which the vector says nothing
    // reliable.
    const bool isEmpty = rows.empty();
    m_Scroll->SetItemsActive(true);
    // An empty list is loaded as well, so that it takes the place of the previous tab's rows.
    m_Scroll->LoadData(std::move(rows));
    if (!isEmpty) return;
    // Turned on here and off in SetTabDisplay, so ShowRows relies on being reached through it.
    m_NotHaveText->GetObject().SetActive(true);
    m_NotHaveText->SetText(HomeText(emptyText));
}

// A friend who wishes marks the friend tab; a received request marks the approve tab.
void FriendWindowFullDialog::TabBatchDisplay(TabType type) {
    // The tab type is the index into m_TabList, so the list must follow the order of the enum. If
    // it is too short for the type, the mark is skipped.
    const size_t index = static_cast<size_t>(type);
    if (index >= m_TabList.size()) return;
    if (type == TabType::Friend) m_TabList[index]->SetHaveNotice(std::ranges::any_of(m_Model.friends, IsWishing));
    if (type == TabType::Approve) m_TabList[index]->SetHaveNotice(!m_Model.requests.empty());
}

void FriendWindowFullDialog::MainBatchUpdate() {
    // The menu's number is the wishing friends plus the received requests: two friends who wish
    // and three requests give 5.
    const auto wishing = std::ranges::count_if(m_Model.friends, IsWishing);
    MyProfile().m_NotificationFlag[static_cast<size_t>(MenuDefs::GlobalMenuType::Friend)] =
        static_cast<int>(wishing + m_Model.requests.size());
    if (const auto& hud = GameMenuController::Instance()) hud->SetGlobalMenuNoticeMarkUpdate();
}

void FriendWindowFullDialog::RefreshMarks() {
    TabBatchDisplay(TabType::Friend);
    TabBatchDisplay(TabType::Approve);
    MainBatchUpdate();
}

void FriendWindowFullDialog::ItemClickAction(const FriendItemData& row) {
    // The id is passed by value, because the routine may outlive the row that was tapped.
    StartRoutine(ShowProfile(row.FriendInfo->user_id));
}

// The server keeps the daily count; the window only shows what it answered.
void FriendWindowFullDialog::WishAction(const FriendItemData&, int restSend) {
    // A negative rest means that there is no new count to show. Otherwise the sent number is
    // derived from it: with a maximum of 5 and a rest of 2, today_send becomes 3.
    if (restSend >= 0) {
        m_Model.counts.today_send = m_Model.counts.today_send_max - restSend;
        m_FriendTabParts->UpdateWishNum(restSend);
    }
    if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(WishMission, 1);
    // The wish button has already written the new state into the shared record, so recounting now
    // drops a friend whose wish was answered.
    RefreshMarks();
}

void FriendWindowFullDialog::FriendApprove(const FriendItemData& row, bool approve) {
    const FriendItemData::Info& info = *row.FriendInfo;
    // Refusing asks for confirmation first and needs the name for that; accepting goes straight to
    // the server.
    StartRoutine(approve ? Approve(info.user_id) : Deny(info.user_id, info.user_name));
}

void FriendWindowFullDialog::RequestCancel(const FriendItemData& row) {
    StartRoutine(Withdraw(row.FriendInfo->user_id, row.FriendInfo->user_name));
}

Routine FriendWindowFullDialog::ShowProfile(std::string userId) {
    bool isChanged = false;
    m_Scroll->SetItemsActive(false);
    // The callback writes to a local of this routine. That works without ownership because the
    // routine's frame stays alive while it awaits the call.
    co_await FriendAPI::CallProfile(userId, Callback<void(bool)>::Unowned([&](bool changed) { isChanged = changed; }));
    m_Scroll->SetItemsActive(true);
    // Looking at a profile without changing anything costs no fetch.
    if (isChanged) UpdateFriendListData();
}

Routine FriendWindowFullDialog::Approve(std::string userId) {
    if (!co_await FriendAPI::CallFriendRequestAccept(userId)) co_return;
    // The request is removed from the model at once, so the tab's mark is right before the fetch
    // answers. A failed accept returns earlier and leaves the list alone.
    std::erase_if(m_Model.requests, [&](const auto& row) { return row->user_id == userId; });
    TabBatchDisplay(TabType::Approve);
    UpdateFriendListData();
}

Routine FriendWindowFullDialog::Deny(std::string userId, std::string userName) {
    // Declining the question ends the routine before anything is sent; a refusal that fails on the
    // server skips the fetch.
    if (!co_await FriendInstantDialog::OpenFriendRequestRefusalCheck(userName)) co_return;
    if (co_await FriendAPI::CallFriendRequestRefusal(userId)) UpdateFriendListData();
}

Routine FriendWindowFullDialog::Withdraw(std::string userId, std::string userName) {
    // Works like Deny: the question comes first, then the call, and a fetch follows success alone.
    if (!co_await FriendInstantDialog::OpenRequestCancel(userName)) co_return;
    if (co_await FriendAPI::CallFriendRequestCancel(userId)) UpdateFriendListData();
}

// The last fetch to come back wins; a failed one leaves the list as it was.
Routine FriendWindowFullDialog::UpdateFriendListDataCoroutine() {
    const auto answer = co_await Call<NetworkRequestFriendTabListGet>(0);
    if (!answer) co_return;
    // The model must be replaced before the next two calls, since both read it. Cells still
    // showing old rows keep those records alive through their own pointers.
    m_Model = ModelOf(answer);
    // Passing the active type counts as showing the same tab, so the new marks that came with this
    // answer are not cleared.
    SetTabDisplay(m_ActiveTabType);
    RefreshMarks();
}
