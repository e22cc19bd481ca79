/*
 * Runs the wardrobe: it lists the owned parts by slot, tries them on through the avatar preview,
 * and saves the outfit sets. Initialize builds the rows and the tabs, and OnOpenAnimEnd fills the
 * list and puts on the parts that the open parameter brought. Changes go to the preview first, and
 * DispDataUpdate then brings the panels, the rows and the save button in line with it. Both ways
 * out, back and to the shop, pass through Leave, which offers to save before it closes.
 * m_IsSavingCorde keeps saving and leaving from overlapping.
 */
#include "outfits/CordeWindowFullDialog.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterCordeData.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundManager.h"
#include "net/NetWorkURL.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeCalls.h"
#include "outfits/CordeDetailWindow.h"
#include "outfits/CordeShopFullWindow.h"
#include "outfits/CordeUtility.h"
#include "outfits/bonus/CordeBonusDetailWindow.h"
#include "outfits/bonus/CordeBonusListDisplay.h"
#include "outfits/lists/CordeCategoryTab.h"
#include "outfits/lists/CordeItemScroll.h"
#include "outfits/wardrobe/CordeChangeCheckWindow.h"
#include "outfits/wardrobe/WearPartsListDisplay.h"
#include "ui/hud/FirstInfo.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/MultiButton.h"
#include "ui/widgets/UIRawImageDownload.h"

DESCRIBE(CordeWindowFullDialog, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_AvatarPreview);
    FIELD(m_Scroll);
    FIELD(m_WearPartsListDisp);
    FIELD(m_BonusListDisp);
    FIELD(m_SaveButton);
    FIELD(m_CategoryTabRoot);
    FIELD(m_BannerDisplayObjects);
    HANDLER(OnSaveButton);
    HANDLER(OnCordeBonusDetailButton);
    HANDLER(OnMoveToShop);
}

using AvatarDefs::Parts;
using DialogParameter::With;
using MasterData::MasterCordeData;
using namespace MasterTextHomeDefine;

namespace {

constexpr float BackdropFadeSeconds = 0.5f;
constexpr int UnsavedSetsText = 704003;
const Color BackdropPrimary{0.99607843f, 0.9490196f, 0.827451f, 1};
const Color BackdropSecondary{1, 0.99215686f, 0.9411765f, 1};

/// The backdrop hides the board while the wardrobe is open. The wardrobe takes it away when it leaves, whoever put it
/// up: the outfit shop that it replaces leaves its own behind.
void FadeBackdrop(bool fadein) {
    const auto hud = GameMenuController::Instance();
    // Without the board's menu there is no full-screen image to fade, so the request is dropped.
    if (!hud) return;
    if (fadein) {
        hud->FullScreenImageSetFade(true, {}, Color::White(), BackdropPrimary, BackdropSecondary, BackdropFadeSeconds);
    } else {
        hud->FullScreenImageSetFade(false, BackdropFadeSeconds);
    }
}

// The set indexes count from 0 and the player's numbers from 1: {0, 2} reads "1と3".
std::string UnsavedSetsQuestion(const std::vector<int>& sets) {
    std::string numbers;
    for (const int set : sets) {
        numbers += (numbers.empty() ? "" : "と") + std::to_string(set + 1);
    }
    return Format(SystemText(UnsavedSetsText), numbers);
}

} // namespace

// The rows must be collected before the tabs are set up, because each tab looks through them for
// new parts of its slot.
void CordeWindowFullDialog::Initialize() {
    CreateHeader();
    m_AvatarPreview->Initialize({this, &CordeWindowFullDialog::DispDataUpdate}, false);
    CollectOwnedParts();
    SetUpTabs();
}

void CordeWindowFullDialog::CreateHeader() {
    m_FullDialogHeaderController->Setup(FullDialogHeaderController::SelectType::KISEKAE,
                                        {this, &CordeWindowFullDialog::OnAndroidBackButton}, false);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
}

void CordeWindowFullDialog::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    FadeBackdrop(true);
}

void CordeWindowFullDialog::SetCustomParam(const DialogValue& arg) {
    if (const auto* request = arg.As<OpenParameter>()) {
        m_Banners = request->Banners;
        m_WearParts = request->WearParts;
    }
    // Stops at the shorter of the two lists: five banners on three display objects show the first
    // three, and display objects beyond the banners are left as they are.
    for (size_t slot = 0; slot < std::min(m_Banners.size(), m_BannerDisplayObjects.size()); ++slot) {
        m_BannerDisplayObjects[slot]->GetObject().SetActive(true);
        m_BannerDisplayObjects[slot]->SetTextureURL(NetWorkURL::ImageURL(m_Banners[slot].image_path));
    }
}

void CordeWindowFullDialog::OnOpenAnimEnd() {
    // The exchange lets the body run once, however often the animation end is reported. It also
    // sets the flag before PutOn, whose DispDataUpdate refreshes the rows only when the flag is
    // set; the list is loaded before that.
    if (std::exchange(m_IsOpen, true)) return;
    LoadCordeDataList(Parts::Num);
    PutOn(m_WearParts);
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->BgmPlay("BGM_menu_06");
    PlayFirstInfo(MenuDefs::FirstInfoType::Corde);
}

DialogValue CordeWindowFullDialog::Close() {
    m_AvatarPreview->SetActiveWearData();
    // Leave has set the flag by now. The shop is requested before the base class closes this
    // dialog, and gets the same banners.
    if (m_OpenShop) {
        MenuDialogManager::Instance()->OpenDialog(MenuDialogId::CordeShopFull, {},
                                                  With(CordeShopFullWindow::OpenParameter{m_Banners}), false);
    }
    return MenuDialogBase::Close();
}

void CordeWindowFullDialog::CollectOwnedParts() {
    const CordeItemData::Action tap{this, [this](const CordeItemData& item) { StartRoutine(CordeTapAction(item)); }};
    const CordeItemData::Action press{this,
                                      [this](const CordeItemData& item) { StartRoutine(CordeLongPressAction(item)); }};
    for (const UserAvatarItemData& owned : MyItems().GetAvatarPartsWardrobeDataList()) {
        // Parts with a count of 0 or without a master record get no row. CordeTapAction
        // dereferences the part data of its row without a check.
        if (owned.Num == 0 || !owned.MasterData()) continue;
        m_CordeDataList.emplace_back(owned.MasterId, tap, press).IsNew = owned.IsNew;
    }
    // Comes after the loop, so the rows hold the new marks as they were before this update.
    MyItems().UpdateAvatarPartsDataState();
}

void CordeWindowFullDialog::SetUpTabs() {
    for (const auto& tab : m_CategoryTabRoot->GetAllInChildren<CordeCategoryTab>()) {
        const auto isNews = [&](const CordeItemData& item) {
            return item.IsNew && item.Category == tab->CategoryType();
        };
        tab->Initialize(false);
        tab->Setup({this, &CordeWindowFullDialog::LoadCordeDataList}, std::ranges::any_of(m_CordeDataList, isNews));
    }
}

// Filters a copy, so m_CordeDataList stays complete for the next tab. Num skips the filter and
// shows every row. The slot is also remembered for NeedsCheck.
void CordeWindowFullDialog::LoadCordeDataList(Parts slot) {
    m_NowCategory = slot;
    auto rows = m_CordeDataList;
    if (slot != Parts::Num) std::erase_if(rows, [slot](const CordeItemData& row) { return row.Category != slot; });
    const CordeItemData::Test isWorn{m_AvatarPreview, &CordeAvatarPreview::IsWearingCorde};
    m_Scroll->LoadData(std::move(rows), isWorn, isWorn);
    m_Scroll->ScrollToStart();
}

// The preview gets this method as its callback in Initialize, so it may run before the list is
// loaded; m_IsOpen holds the row refresh back until then. The save button is enabled only while
// some set differs from its saved state.
void CordeWindowFullDialog::DispDataUpdate() {
    m_WearPartsListDisp->UpdatePartsName(m_AvatarPreview->WornParts());
    m_BonusListDisp->UpdateDisplay(*m_AvatarPreview);
    if (m_IsOpen) m_Scroll->UpdateItems();
    m_SaveButton->SetEnabled(m_AvatarPreview->IsDifferentAnyAvatarData());
}

/// As the outfit shop tries a series on: each part takes the place of what covers its slot.
void CordeWindowFullDialog::PutOn(const std::vector<int>& parts) {
    if (parts.empty()) return;
    for (const int id : parts) {
        const MasterCordeData* part = Master().GetMasterCordeData(id);
        // Skips ids that the table lacks and parts that are already on.
        if (!part || m_AvatarPreview->IsWearingCorde(id)) continue;
        // Asked afresh for each part, since the part put on just before may have changed what
        // covers this slot. An id of 0 below means that nothing has to come off.
        const MasterCordeData* covering = m_AvatarPreview->GetSameCategoryData(part->CategoryId);
        m_AvatarPreview->SetCorde(covering ? covering->Id : 0, id, false);
    }
    // Played once after the loop, however many parts were put on.
    m_AvatarPreview->PlayWearingMotion();
    DispDataUpdate();
}

// Asks in two cases: the worn part that would go covers more than one clothing slot, or the new
// part would push off others. Hair and Face do not count as clothing, so a worn part over Tops and
// Bottom counts 2 and asks, while one over Hair and Tops counts 1 and does not. Tapping the worn
// part itself is no replacement; the test compares record addresses.
bool CordeWindowFullDialog::NeedsCheck(const MasterCordeData& part, const MasterCordeData* covering) const {
    const auto isClothing = [](Parts slot) { return slot != Parts::Hair && slot != Parts::Face; };
    const bool replacesLargePart =
        covering && covering != &part && std::ranges::count_if(covering->RejectCategoryId(), isClothing) > 1;
    // Passes the tab's slot, not the part's own. On the tab for all parts that is Num, so
    // something worn in any of the covered slots is enough to ask.
    return replacesLargePart || CordeUtility::IsRemoveMultipleParts(*m_AvatarPreview, part, m_NowCategory);
}

// The row is taken by value because the routine may wait for the dialog while the list is
// reloaded.
Routine CordeWindowFullDialog::CordeTapAction(CordeItemData item) {
    const MasterCordeData* covering = m_AvatarPreview->GetSameCategoryData(item.Category);
    int removeId = 0;
    if (NeedsCheck(*item.CordeData, covering)) {
        const CordeChangeCheckWindow::OpenParameter check{
            item.CordeData, covering, {m_AvatarPreview, &CordeAvatarPreview::GetCordeId}};
        // Any answer but yes leaves the avatar as it was. Only a confirmed change names the
        // covering part for removal; without a check SetCorde gets 0.
        if (!(co_await ShowDialog(MenuDialogId::CordeChengeCheck, With(check))).IsYes()) co_return;
        if (covering) removeId = covering->Id;
    }
    m_AvatarPreview->SetCorde(removeId, item.Id, true);
    DispDataUpdate();
}

Routine CordeWindowFullDialog::CordeLongPressAction(CordeItemData item) {
    co_await ShowDialog(MenuDialogId::CordeDetail, With(CordeDetailWindow::OpenParameter{item.Id}));
}

Routine CordeWindowFullDialog::OnCordeBonusDetailButton() {
    if (m_IsSavingCorde) co_return;
    co_await ShowDialog(MenuDialogId::CordeBonusDitail, With(CordeBonusDetailWindow::OpenParameter{m_AvatarPreview}));
}

Routine CordeWindowFullDialog::OnSaveButton() {
    if (m_IsSavingCorde) co_return;
    // The guard spans the question too, so a second press or an attempt to leave does nothing
    // meanwhile. It lets go on every way out, including a no.
    const Guard lock = Hold(m_IsSavingCorde);
    if (!co_await AskYesNo("", HomeText(CORDE_SAVE_CHECK))) co_return;
    const bool isSaved = co_await SaveOutfitSets([this] { m_AvatarPreview->SaveAllAvatarData(); });
    // Runs after a failed save as well, so the button again reflects what is still unsaved. Only
    // the message depends on success.
    DispDataUpdate();
    if (isSaved) co_await ShowMessage("", HomeText(CORDE_SAVED));
}

// Does nothing until the opening has finished, or while a save or an earlier departure runs.
Routine CordeWindowFullDialog::Leave(bool toShop) {
    if (m_IsSavingCorde || !m_IsOpen) co_return;
    // Set without a guard on purpose of the flow: it stays set after this routine ends, so neither
    // a save nor a second departure can start while the dialog closes.
    m_IsSavingCorde = true;
    m_OpenShop = toShop;
    co_await OfferToSave();
    // Comes after the offer to save. The server call is made only when the selected set is not the
    // worn one.
    if (m_AvatarPreview->NotMatchWithWearingDataNum()) {
        m_AvatarPreview->SaveSelectedAvatarDataNum();
        co_await Call<NetworkRequestCordeChange>();
    }
    if (const auto board = GameSceneController::Instance()) {
        board->ChangetoDefaultBGM();
        board->SetNowTouch();
    }
    CloseSelf();
    FadeBackdrop(false);
}

// Asks about the sets that are not shown first, then about the shown one. Each question appears
// only if there are changes, and a no to the first still leads on to the second.
Routine CordeWindowFullDialog::OfferToSave() {
    const std::vector<int> otherSets = m_AvatarPreview->GetOtherChangeAvatarDataNumList();
    if (!otherSets.empty() && co_await AskYesNo("きせかえ保存確認", UnsavedSetsQuestion(otherSets))) {
        co_await SaveOutfitSets([this] { m_AvatarPreview->SaveOtherAvatarData(); });
    }
    if (!m_AvatarPreview->IsDefferentNowAvatarData()) co_return;
    if (co_await AskYesNo(HomeText(CORDE_CHANGE_CHECK_TITLE), HomeText(CORDE_CHANGE_CHECK_MESSAGE))) {
        co_await SaveOutfitSets([this] { m_AvatarPreview->SaveNowAvatarData(); });
    }
}
