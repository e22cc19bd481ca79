/*
 * Runs the full-screen outfit shop, where tapped parts go into a cart and onto a preview avatar.
 * Once the opening animation ends, the lineup is fetched and turned into rows, and the chosen
 * category tab decides which of them the scroll list shows. A tap changes the cart and the avatar
 * together and then refreshes the visible rows. The cart and the avatar can still differ, because
 * a part replaced on the avatar stays in the cart. While m_IsListUpdating is set, taps on rows and
 * the window's buttons are ignored.
 */
#include "outfits/CordeShopFullWindow.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "foundation/DebugCommon.h"
#include "foundation/sound/SoundManager.h"
#include "net/NetWorkURL.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeUtility.h"
#include "outfits/CordeWindowFullDialog.h"
#include "outfits/lists/CordeCategoryTab.h"
#include "outfits/lists/CordeItemScroll.h"
#include "outfits/shop/CordeShopCalls.h"
#include "outfits/shop/CordeShopCart.h"
#include "outfits/shop/CordeShopCartWindow.h"
#include "outfits/shop/CordeShopItemDetailWindow.h"
#include "ui/hud/FirstInfo.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/UIRawImageDownload.h"

DESCRIBE(CordeShopFullWindow, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_AvatarPreview);
    FIELD(m_CategoryTabRoot);
    FIELD(m_Scroll);
    FIELD(m_MyCart);
    FIELD(m_ListEmptyText);
    FIELD(m_BannerDisplayObjects);
    HANDLER(OnPurchaseButton);
    HANDLER(OnCordeWindowButton);
    HANDLER(OnCloseButton);
}

using AvatarDefs::Parts;
using DialogParameter::With;
using MasterData::MasterCordeData;
using ItemType = CordeItemData::Type;

namespace {

constexpr float BackdropFadeSeconds = 0.5f;
constexpr int CartFullText = 704001;
const Color BackdropPrimary{0.78431374f, 0.9607843f, 0.9764706f, 1};
const Color BackdropSecondary{0.43529412f, 0.7764706f, 0.80784315f, 1};

bool IsOwned(int partId) {
    return MyItems().GetAvatarPartsData(partId) != nullptr;
}

/// A part that covers other slots besides hair and face.
bool IsLargePart(const MasterCordeData& part) {
    // Hair and face do not count: a part that rejects Tops and Bottom reaches 2 and is large,
    // while one that rejects Hair and Tops stays at 1.
    const auto isClothing = [](Parts slot) { return slot != Parts::Hair && slot != Parts::Face; };
    return std::ranges::count_if(part.RejectCategoryId(), isClothing) >= 2;
}

// A tab has room for one state, so the order of the tests is the priority: a category with both a
// new row and a sale row shows New.
CordeCategoryTab::State TabState(const std::vector<CordeItemData>& rows, Parts category) {
    using State = CordeCategoryTab::State;
    if (category == Parts::Num) return State::None;
    const auto any = [&](bool CordeItemData::* flag) {
        return std::ranges::any_of(rows, [&](const auto& row) { return row.Category == category && row.*flag; });
    };
    if (any(&CordeItemData::IsNew)) return State::New;
    if (any(&CordeItemData::IsSale)) return State::Sale;
    return any(&CordeItemData::IsLimited) ? State::Limit : State::None;
}

} // namespace

void CordeShopFullWindow::Initialize() {
    m_CategoryTabList = m_CategoryTabRoot->GetAllInChildren<CordeCategoryTab>();
    for (const auto& tab : m_CategoryTabList)
        tab->Initialize(true);
    // The cart gets these two handlers so that removing parts there can undress the avatar and
    // refresh the list as well.
    m_MyCart->Initialize({this, &CordeShopFullWindow::RemoveWearingPartsAll},
                         {this, &CordeShopFullWindow::RemoveWearingParts});
}

void CordeShopFullWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* request = arg.As<OpenParameter>()) m_Banners = request->Banners;
}

void CordeShopFullWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    CreateHeader();
    if (const auto hud = GameMenuController::Instance()) {
        hud->FullScreenImageSetFade(true, {}, Color{1, 1, 1, 1}, BackdropPrimary, BackdropSecondary,
                                    BackdropFadeSeconds);
    }
}

void CordeShopFullWindow::CreateHeader() {
    m_FullDialogHeaderController->Setup(FullDialogHeaderController::SelectType::KISEKAESHOP,
                                        {this, &CordeShopFullWindow::OnCloseButton}, true);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
}

void CordeShopFullWindow::OnOpenAnimEnd() {
    // The exchange lets the setup run once even if the animation end is reported again. The flag
    // also unlocks OnCloseButton, which does nothing before this point.
    if (std::exchange(m_IsOpen, true)) return;
    m_AvatarPreview->Initialize({}, false);
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->BgmPlay("BGM_menu_05");
    // Set before the lineup is loaded, because CreateScrollList opens the list at m_NowCategory.
    m_NowCategory = Parts::Num;
    StartRoutine(LoadShopLineupData());
    ShowBanners();
    PlayFirstInfo(MenuDefs::FirstInfoType::CordeShop);
}

void CordeShopFullWindow::ShowBanners() {
    if (m_Banners.empty()) {
        for (const auto& slot : m_BannerDisplayObjects)
            slot->GetObject().SetActive(false);
        return;
    }
    // Stops at the shorter of the two lists: five banners over three slots show the first three.
    for (size_t slot = 0; slot < std::min(m_Banners.size(), m_BannerDisplayObjects.size()); ++slot) {
        m_BannerDisplayObjects[slot]->SetTextureURL(NetWorkURL::ImageURL(m_Banners[slot].image_path));
        m_BannerDisplayObjects[slot]->GetObject().SetActive(true);
    }
}

Routine CordeShopFullWindow::LoadShopLineupData() {
    // Blocks input while the call is under way. It is released before the rows are rebuilt, which
    // happens without another suspension up to CreateScrollList.
    Guard updating = Hold(m_IsListUpdating);
    const auto answer = co_await Call<NetworkRequestCordeShopListGet>();
    m_ShopItemsLineup = answer.items_list;
    if (!answer) DebugCommon::Log("ListGetFail");
    updating.Release();

    // The rows are built anew each time, as this routine also runs after a purchase.
    m_CordeDataList.clear();
    const CordeItemData::Action click{this, &CordeShopFullWindow::CordeSelectAction};
    const CordeItemData::Action press{this,
                                      [this](const CordeItemData& row) { StartRoutine(CordeLongPressAction(row)); }};
    const CordeItemData::SeriesParts seriesParts{this, [this](int id) { return GetSeriseDataList(id); }};
    for (const auto& entry : m_ShopItemsLineup) {
        // Only single parts drop out once owned. A series stays listed, and UnownedPartsOf sorts
        // out what is left to buy.
        if (entry.Type == ItemType::Single && IsOwned(entry.Id)) continue;
        m_CordeDataList.emplace_back(entry, click, press, seriesParts);
    }
    CreateScrollList();
    co_await NextFrame();
}

void CordeShopFullWindow::CreateScrollList() {
    for (const auto& tab : m_CategoryTabList) {
        const Parts category = tab->CategoryType();
        const auto state = TabState(m_CordeDataList, category);
        tab->Setup({this, &CordeShopFullWindow::LoadCordeDataList}, state == CordeCategoryTab::State::New);
        tab->StateIconSetting(state);
    }
    // Keeps the category that was open before a reload instead of jumping back to the first one.
    LoadCordeDataList(m_NowCategory);
}

void CordeShopFullWindow::LoadCordeDataList(Parts category) {
    m_NowCategory = category;
    std::vector<CordeItemData> rows;
    std::ranges::copy_if(m_CordeDataList, std::back_inserter(rows),
                         [category](const CordeItemData& row) { return row.Category == category; });
    StartRoutine(LoadCordeDataRoutine(std::move(rows)));
}

// Takes the rows by value, so the routine owns them across the frame it waits for.
Routine CordeShopFullWindow::LoadCordeDataRoutine(std::vector<CordeItemData> rows) {
    m_Scroll->ScrollToStart();
    co_await NextFrame();
    // Has to be read before the rows are moved into the scroll list.
    const bool isEmpty = rows.empty();
    // The rows ask the window through this test instead of storing a flag, so the cart remains the
    // one source of what is selected.
    const CordeItemData::Test isSelecting{this, [this](int id) { return IsSelectingCorde(id); }};
    m_Scroll->LoadData(std::move(rows), isSelecting, isSelecting);
    // Also after a failed lineup, which leaves no rows at all.
    m_ListEmptyText->SetActive(isEmpty);
}

// The pointer leads into m_CordeDataList and is good only until the lineup is loaded again. Null
// means that the shop has no row with this id.
const CordeItemData* CordeShopFullWindow::FindRow(int id) const {
    const auto found = std::ranges::find(m_CordeDataList, id, &CordeItemData::Id);
    return found == m_CordeDataList.end() ? nullptr : &*found;
}

void CordeShopFullWindow::CordeSelectAction(const CordeItemData& row) {
    if (m_IsListUpdating) return;
    if (row.ItemType == ItemType::Seriese) {
        SeriesSelectAction(row);
        return;
    }
    if (!row.CordeData) return;
    // A second tap takes the part out of the cart. It comes off the avatar only if it is still
    // worn, since a part tried on later may have taken its place.
    if (m_MyCart->IsContain(row.Id)) {
        m_MyCart->SubItem(row.Id);
        if (m_AvatarPreview->IsWearingCorde(row.Id)) m_AvatarPreview->SetCorde(row.Id, 0, true);
        DispDataUpdate();
        return;
    }
    const MasterCordeData* covering = m_AvatarPreview->GetSameCategoryData(row.CordeData->CategoryId);
    // A large part has to go as a whole: when a top is tapped while one piece covers both top and
    // bottom, that piece is handed over for removal.
    if (covering && covering != row.CordeData && IsLargePart(*covering)) {
        CordeSelect(covering, row.CordeData, true);
        return;
    }
    const bool pushesOthers = CordeUtility::IsRemoveMultipleParts(*m_AvatarPreview, *row.CordeData);
    CordeSelect(pushesOthers ? covering : nullptr, row.CordeData, true);
}

std::vector<int> CordeShopFullWindow::UnownedPartsOf(const CordeItemData& series) const {
    std::vector<int> parts;
    if (!series.SeriseData) return parts;
    for (const int part : series.SeriseData->CategoryElementId) {
        // An id of 0 or less marks a slot that the series does not fill.
        if (part > 0 && !IsOwned(part)) parts.push_back(part);
    }
    return parts;
}

/// A series goes into the cart as its parts that the player lacks. A second tap takes them all out.
void CordeShopFullWindow::SeriesSelectAction(const CordeItemData& row) {
    const std::vector<int> parts = UnownedPartsOf(row);
    const int inCart =
        static_cast<int>(std::ranges::count_if(parts, [this](int id) { return m_MyCart->IsContain(id); }));
    // With four parts lacking and one of them in the cart, three are missing. The cart must have
    // room for all three, otherwise none is added.
    const int missing = static_cast<int>(parts.size()) - inCart;
    if (!m_MyCart->CanAddItems(missing)) {
        OpenCartFullWindow();
        return;
    }
    if (missing == 0) {
        for (const int part : parts) {
            m_AvatarPreview->SetCorde(part, 0, false);
            m_MyCart->SubItem(part);
        }
        DispDataUpdate();
        return;
    }
    for (const int partId : parts) {
        const MasterCordeData* part = Master().GetMasterCordeData(partId);
        if (!part) continue;
        // Looked up again for each part, because the parts put on earlier in this loop have
        // changed what the avatar wears.
        const MasterCordeData* covering = m_AvatarPreview->GetSameCategoryData(part->CategoryId);
        if (!m_MyCart->IsContain(partId)) {
            // The motion is held back for the single parts and played once after the loop.
            CordeSelect(covering, part, false);
        } else if (!m_AvatarPreview->IsWearingCorde(partId)) {
            // Already in the cart but replaced on the avatar, so it is only put back on. A part
            // that is in the cart and worn is skipped, since SetCorde would take it off.
            m_AvatarPreview->SetCorde(covering ? covering->Id : 0, partId, false);
        }
    }
    m_AvatarPreview->PlayWearingMotion();
    DispDataUpdate();
}

void CordeShopFullWindow::CordeSelect(const MasterCordeData* takeOff, const MasterCordeData* putOn, bool playMotion) {
    int setId = putOn ? putOn->Id : 0;
    int removeId = takeOff ? takeOff->Id : 0;
    // For a part already selected the call turns round: the part becomes the one to remove,
    // nothing is put on, and no motion plays.
    if (IsSelectingCorde(setId)) {
        m_MyCart->SubItem(setId);
        removeId = setId;
        setId = 0;
        playMotion = false;
    } else if (!m_MyCart->IsFull()) {
        // A part without a row of its own is tried on but does not enter the cart.
        if (const CordeItemData* row = FindRow(setId)) m_MyCart->AddItem(*row);
    } else {
        // Returns before SetCorde, so a full cart leaves the avatar unchanged too.
        OpenCartFullWindow();
        return;
    }
    m_AvatarPreview->SetCorde(removeId, setId, playMotion);
    DispDataUpdate();
}

bool CordeShopFullWindow::IsSelectingCorde(int id) const {
    const CordeItemData* row = FindRow(id);
    if (!row) return false;
    if (row->ItemType != ItemType::Seriese) return m_MyCart->IsContain(id);
    // A series counts as selected when each of its parts is either in the cart or has no price.
    // With three priced parts and two in the cart it is not selected.
    return std::ranges::all_of(GetSeriseDataList(id), [this](const CordeItemData& part) {
        return part.Price <= 0 || m_MyCart->IsContain(part.Id);
    });
}

// Returns copies in the order of the series record, so a caller may keep them when the lineup is
// reloaded.
std::vector<CordeItemData> CordeShopFullWindow::GetSeriseDataList(int seriesId) const {
    std::vector<CordeItemData> parts;
    const auto* series = Master().GetMasterCordeSerieseData(seriesId);
    if (!series) return parts;
    for (const int partId : series->CategoryElementId) {
        if (partId <= 0) continue;
        if (const CordeItemData* row = FindRow(partId)) {
            parts.push_back(*row);
        } else {
            // Owned, or not sold alone: shown, never bought.
            parts.emplace_back(partId, CordeItemData::Action{}, CordeItemData::Action{});
        }
    }
    return parts;
}

// The row is taken by value because the routine outlives the tap that started it. The avatar is
// hidden for as long as the dialog is open.
Routine CordeShopFullWindow::CordeLongPressAction(CordeItemData row) {
    if (m_IsListUpdating) co_return;
    m_AvatarPreview->SetActive(false);
    co_await ShowDialog(MenuDialogId::CordeShopItemDetail, With(CordeShopItemDetailWindow::OpenParameter{row}));
    m_AvatarPreview->SetActive(true);
}

void CordeShopFullWindow::OpenCartFullWindow() {
    OpenMessage("カート上限", SystemText(CartFullText));
}

void CordeShopFullWindow::OnPurchaseButton() {
    if (!m_IsListUpdating) StartRoutine(OpenCartWindow());
}

Routine CordeShopFullWindow::OpenCartWindow() {
    const CordeShopCartWindow::OpenParameter request{m_MyCart->SelectDataList(), m_Banners};
    m_AvatarPreview->SetActive(false);
    const DialogValue answer = co_await ShowDialog(MenuDialogId::CordeShopCart, With(request));
    m_AvatarPreview->SetActive(true);
    // Any answer but yes keeps the cart and the parts being tried on.
    if (!answer.IsYes()) co_return;
    m_MyCart->Reset();
    // Starts the avatar again from the profile and then reloads the lineup, which leaves out the
    // single parts that are now owned.
    m_AvatarPreview->Initialize({}, false);
    co_await LoadShopLineupData();
}

void CordeShopFullWindow::RemoveWearingPartsAll() {
    // Starting again from the profile drops everything tried on in one step, without going through
    // the parts.
    m_AvatarPreview->Initialize({}, false);
    DispDataUpdate();
}

void CordeShopFullWindow::RemoveWearingParts(int partId) {
    if (m_AvatarPreview->IsWearingCorde(partId)) m_AvatarPreview->SetCorde(partId, 0, false);
    DispDataUpdate();
}

void CordeShopFullWindow::DispDataUpdate() {
    // The selection lives in the cart, not in the rows, so the handlers that change the cart call
    // this afterwards.
    m_Scroll->UpdateItems();
}

void CordeShopFullWindow::OnCordeWindowButton() {
    if (m_IsListUpdating) return;
    const auto& dialogs = MenuDialogManager::Instance();
    // This window is among the dialogs destroyed here, so the lines below use no members.
    dialogs->DestroyAllDialog();
    dialogs->OpenDialog(MenuDialogId::CordeFull, {}, With(CordeWindowFullDialog::OpenParameter{}), false);
    // Ends the shop music that OnOpenAnimEnd started.
    if (const auto board = GameSceneController::Instance()) board->ChangetoDefaultBGM();
}

void CordeShopFullWindow::OnCloseButton() {
    // Also ignored before the opening animation has ended, so the window cannot close halfway
    // through opening.
    if (m_IsListUpdating || !m_IsOpen) return;
    CloseSelf();
    // Takes back the backdrop that Open faded in. The menu and the board are each checked, as
    // either may be absent.
    if (const auto hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(false, BackdropFadeSeconds);
    if (const auto board = GameSceneController::Instance()) {
        board->SetNowTouch();
        board->ChangetoDefaultBGM();
    }
}
