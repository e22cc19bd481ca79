/*
 * Drives the player's decoration list: choosing a tab sorts the holdings and reloads the scroll
 * over several frames, while smaller changes only refresh its cells. A tap selects a kind and
 * level rather than one copy, and the layout menu and the sale each look up a stored copy of it
 * when they start. `m_SelectItemData` joins the parts, since cells, layout menu and sale all read
 * it. Opening, closing, rebuilding and selling are routines, kept from overlapping by flags or
 * handles.
 */
#include "deco/DecoPartsListController.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "deco/DecoPartsDetailWindow.h"
#include "deco/DecoPartsSellResultWindow.h"
#include "deco/DecoPartsSellWindow.h"
#include "deco/LayoutMenuParam.h"
#include "deco/SaleCalls.h"
#include "deco/menus/DecoPartsCategoryTab.h"
#include "deco/menus/DecoPartsItem.h"
#include "deco/menus/DecoPartsScroll.h"
#include "deco/menus/DecoTutorial.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtilityObjects.h"

// The OPTIONAL_FIELD members are tested before use. `m_Animator`, `m_Scroll`, `m_SortButtonText`
// and `m_CategoryRoot` are used without a test, so a layout has to supply them.
DESCRIBE(DecoPartsListController, Component) {
    FIELD(m_Animator);
    FIELD(m_Scroll);
    OPTIONAL_FIELD(m_HaveNumText);
    FIELD(m_SellButton);
    OPTIONAL_FIELD(m_ChangeToHaveListButton);
    OPTIONAL_FIELD(m_ChangeToPutListButton);
    FIELD(m_SortButtonText);
    FIELD(m_CategoryRoot);
    OPTIONAL_FIELD(m_AllTabButton);
    OPTIONAL_FIELD(m_EmptyNote);
    HANDLER(OnOpenButton);
    HANDLER(OnSellButton);
    HANDLER(OnChangeToHaveListButton);
    HANDLER(OnChangeToPutListButton);
    HANDLER(OnSortButton);
}

using DecopartsDefs::Category;

void DecoPartsListController::Initialize() {
    m_IsOpen = false;
    m_IsPlaying = false;
    SetButtonActive(m_SellButton, false);
    ListModeChangeButtonOnCloseDisp();
    m_IsHaveListDisplay = true;
    m_Animator->GetObject().SetLocalPosition({0, 0, 0});
    m_SelectItemData = {};
    m_SortType = SortType::AcquisitionDesc;
    m_SortButtonText->SetText(DecoPartsSortWindow::SortName(m_SortType));
    if (const auto& menu = GameMenuController::Instance()) {
        menu->SetUpdateDecoPartsList({this, &DecoPartsListController::UpdateDecoPartsList});
    }
}

// Only hides the buttons; activation does not bring them back. The mode buttons return with Open,
// the sale button with the next ClickAction.
void DecoPartsListController::SetActive(bool isActive) {
    m_Animator->GetObject().SetActive(isActive);
    if (isActive) return;
    SetButtonActive(m_SellButton, false);
    ListModeChangeButtonOnCloseDisp();
}

void DecoPartsListController::Setup() {
    if (m_AllTabButton) m_AllTabButton->SetOnSilently(true);
    if (m_TabList.empty()) {
        for (const Ref<Object>& child : m_CategoryRoot->Children()) {
            const auto tab = child->Get<DecoPartsCategoryTab>();
            if (!tab) continue;
            tab->Setup({this, &DecoPartsListController::TabAction});
            m_TabList.push_back(tab);
        }
    }
    SetDispData(Category::All);
}

Category DecoPartsListController::ActiveCategory() const {
    return m_ActiveTab ? m_ActiveTab->CategoryType() : Category::All;
}

// Opening and closing

Routine DecoPartsListController::Open() {
    if (m_IsOpen || m_IsPlaying) co_return;
    GameMenuController::Instance()->CloseGlobalMenu();
    const auto& tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->CheckTapTutorial(TutorialDefs::TapTiming::TapOpenDecoList)) {
        tutorial->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapOpenDecoList);
        co_await NextFrame();
    }
    {
        // The flag is held just for the animation: the block's end releases it before `m_IsOpen`
        // is set, and OnOpenButton, Open and Close all turn back while it is up.
        const Guard playing = Hold(m_IsPlaying);
        co_await MenuUtility::PlayAnimation(m_Animator, "Open",
                                            {this, &DecoPartsListController::ListModeChangeButtonOnOpenDisp});
    }
    m_IsOpen = true;
    DecoTutorial::Play(TutorialDefs::TimingType::OpenDecoList);
}

Routine DecoPartsListController::Close() {
    if (!m_IsOpen || m_IsPlaying) co_return;
    ListModeChangeButtonOnCloseDisp();
    {
        const Guard playing = Hold(m_IsPlaying);
        co_await MenuUtility::PlayAnimation(m_Animator, "Close");
    }
    m_IsOpen = false;
}

void DecoPartsListController::OnOpenButton() {
    if (DecoTutorial::IsRunning() || m_IsPlaying) return;
    StartRoutine(m_IsOpen ? Close() : Open());
}

// The list

void DecoPartsListController::SetDispData(Category category) {
    const auto chosen = std::ranges::find(m_TabList, category, &DecoPartsCategoryTab::CategoryType);
    if (chosen != m_TabList.end()) m_ActiveTab = *chosen;
    DecopartsList list =
        category == Category::All ? MyItems().GetDecopartsDataAllList() : MyItems().GetDecopartsDataList(category);
    SortList(list);
    // A rebuild may still be waiting between frames; were it left running, it would load its older
    // list over the new one.
    m_Rebuild.Stop();
    m_Rebuild = StartRoutine(UpdateDispData(std::move(list)));
}

// Unique ids never tie, so a plain sort is enough for them. Rarity and level do tie, and the
// stable sort keeps equal copies in the order in which the holdings gave them: with LevelDesc,
// levels 2, 1, 2 become the first 2, the third 2, then the 1.
void DecoPartsListController::SortList(DecopartsList& list) const {
    const auto rarity = [](const std::shared_ptr<UserDecopartsData>& copy) { return copy->Rarity(); };
    switch (m_SortType) {
    case SortType::AcquisitionAsc: std::ranges::sort(list, std::less{}, &UserDecopartsData::UniqueId); break;
    case SortType::AcquisitionDesc: std::ranges::sort(list, std::greater{}, &UserDecopartsData::UniqueId); break;
    case SortType::RarityAsc: std::ranges::stable_sort(list, std::less{}, rarity); break;
    case SortType::RarityDesc: std::ranges::stable_sort(list, std::greater{}, rarity); break;
    case SortType::LevelAsc: std::ranges::stable_sort(list, std::less{}, &UserDecopartsData::Level); break;
    case SortType::LevelDesc: std::ranges::stable_sort(list, std::greater{}, &UserDecopartsData::Level); break;
    default: break;
    }
}

// Takes the list by value, as it is needed after SetDispData has returned. The scroll goes back to
// its start before the new rows come in, so a position deep in a long list is not carried into a
// shorter one.
Routine DecoPartsListController::UpdateDispData(DecopartsList sorted) {
    m_Scroll->ScrollToStartOfRow();
    m_Scroll->UpdateScrollItems();
    co_await NextFrame();
    m_Scroll->Initialize();
    co_await NextFrame();

    DecoPartsItemData callbacks;
    callbacks.ClickAction = {this, &DecoPartsListController::ClickAction};
    callbacks.LongPressAction = {this, &DecoPartsListController::LongPressAction};
    callbacks.GetSelectData = {this, &DecoPartsListController::GetSelectItemData};
    m_Scroll->LoadData(sorted, callbacks, m_IsHaveListDisplay);
    ShowEmptyNote();
    if (m_HaveNumText) {
        m_HaveNumText->SetText(Format(HomeText(MasterTextHomeDefine::DECO_PARTS_HAVE_NUM),
                                      MyItems().GetDecopartsTotalNum(), UserItemData::NumMaxDecopartsData));
    }
    m_Scroll->UpdateScrollItems();
    co_await NextFrame();
}

void DecoPartsListController::ShowEmptyNote() {
    if (!m_EmptyNote) return;
    // Asks the scroll, not the list that was handed over, whether rows exist, so this has to run
    // after LoadData.
    const bool isEmpty = m_Scroll->TableData().empty();
    m_EmptyNote->GetObject().SetActive(isEmpty);
    if (!isEmpty) return;
    const auto text = m_IsHaveListDisplay ? MasterTextHomeDefine::DECO_PARTS_NONE_OWNED
                                          : MasterTextHomeDefine::DECO_PARTS_NONE_PLACED;
    m_EmptyNote->SetText(HomeText(text));
}

// Refreshes the cells as they stand: unlike UpdateDispData it loads no rows and does not return to
// the start.
void DecoPartsListController::RebindCells() {
    m_Scroll->UpdateScrollItems();
}

void DecoPartsListController::UpdateDecoPartsList(const MasterData::MasterDecopartsData* decoData, int, bool isRemove,
                                                  bool isClose) {
    if (!decoData) return;
    // A change that neither removes nor closes leaves the selection alone, so that placing can go
    // on; otherwise the selection is dropped and the list built anew. The unnamed number is not
    // used.
    if (!isRemove && !isClose) {
        RebindCells();
        return;
    }
    ReleaseSelectData();
    RebuildList();
}

void DecoPartsListController::TabAction(Ref<DecoPartsCategoryTab> tab) {
    // The tutorial leads the player to the tab of all decorations only.
    if (DecoTutorial::IsRunning() && tab->CategoryType() != Category::All) {
        // The list has not changed, so the active tab has to show as selected again after the
        // refused tap.
        if (m_ActiveTab) m_ActiveTab->ShowSelected();
        return;
    }
    SetDispData(tab->CategoryType());
}

// Modes and orders

void DecoPartsListController::SetButtonActive(const Ref<Button>& button, bool isShown) const {
    if (button) button->GetObject().SetActive(isShown);
}

// The button shown is the one that leads to the other mode: in the list of owned decorations, the
// one to the placed list.
void DecoPartsListController::ListModeChangeButtonOnOpenDisp() {
    SetButtonActive(m_ChangeToPutListButton, m_IsHaveListDisplay);
    SetButtonActive(m_ChangeToHaveListButton, !m_IsHaveListDisplay);
}

void DecoPartsListController::ListModeChangeButtonOnCloseDisp() {
    SetButtonActive(m_ChangeToPutListButton, false);
    SetButtonActive(m_ChangeToHaveListButton, false);
}

void DecoPartsListController::SwitchListMode(bool isHaveList) {
    if (DecoTutorial::IsRunning()) return;
    m_IsHaveListDisplay = isHaveList;
    ListModeChangeButtonOnOpenDisp();
    RebuildList();
}

void DecoPartsListController::OnChangeToHaveListButton() {
    SwitchListMode(true);
}

void DecoPartsListController::OnChangeToPutListButton() {
    SwitchListMode(false);
}

void DecoPartsListController::OnSortButton() {
    if (DecoTutorial::IsRunning()) return;
    StartRoutine(ChooseSortOrder());
}

Routine DecoPartsListController::ChooseSortOrder() {
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoPartsSort, {}, false);
    const auto* chosen = closed.As<DecoPartsSortWindow::DecoSortResultParameter>();
    if (!chosen || chosen->Result != DialogParameter::ResultType::Yes) co_return;
    m_SortButtonText->SetText(chosen->SortName);
    m_SortType = chosen->SortType;
    RebuildList();
}

// Choosing and placing

void DecoPartsListController::LongPressAction(int decoId, int level) {
    if (DecoTutorial::IsRunning()) return;
    // `UniqueId` stays 0 and `DispHarvestInfo` false, so the window describes the kind at this
    // level and shows no stock.
    const DecoPartsDetailWindow::OpenParameter detail{.Id = decoId, .Level = level};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::DecoPartsDetial, {}, DialogParameter::With(detail));
}

void DecoPartsListController::ClickAction(Ref<DecoPartsItem> item) {
    const auto& decoration = *item->ItemData().UserDecoData;
    // Set before RebindCells, as the cells fetch the selection through the GetSelectItemData
    // callback that UpdateDispData gave them.
    m_SelectItemData = {decoration.MasterId, decoration.Level};
    // The tutorial takes no sale, and the button stays in sight over the placement, so it shows only outside it.
    SetButtonActive(m_SellButton, !DecoTutorial::IsRunning());
    RebindCells();
    OpenLayoutMenu(decoration);
}

void DecoPartsListController::OpenLayoutMenu(const UserDecopartsData& decoration) {
    // The tapped copy may stand on the field, so a stored one of the same kind and level is taken
    // for the layout menu; when none is left, nothing opens.
    const auto stored = MyItems().GetUnusedDecoPartsData(decoration.MasterId, decoration.Level);
    if (!stored || !decoration.MasterData()) return;
    const auto& menu = GameMenuController::Instance();
    if (m_IsOpenLayoutMenu || MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu)) {
        // One menu at a time: an open one moves on to this decoration.
        if (menu->UpdateLayoutMenuData) menu->UpdateLayoutMenuData(stored->MasterId, stored->UniqueId);
        return;
    }
    LayoutMenuParam param;
    param.DecoPartsId = stored->MasterId;
    param.DecoUniqueId = stored->UniqueId;
    param.CanRoll = decoration.MasterData()->EnableInvert;
    param.CanRemove = false;
    param.CanContinue = true;
    param.GetSelectDecoData = {this, &DecoPartsListController::GetSelectItemData};
    DecoTutorial::Play(TutorialDefs::TimingType::SelectDeco);
    // Raised before the dialog opens and lowered at the end of OnLayoutMenuClosed, so a tap in
    // between moves the open menu on and starts no second one.
    m_IsOpenLayoutMenu = true;
    const int id = stored->MasterId;
    const int level = stored->Level;
    const MenuDialogManager::OnDialogClose onClose{
        this, [this, id, level](const DialogValue&) { OnLayoutMenuClosed(id, level); }};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LayoutMenu, onClose, DialogParameter::With(param), false);
}

void DecoPartsListController::OnLayoutMenuClosed(int decoId, int level) {
    if (const auto& field = FieldMapController::Instance()) field->DeactivateDecoCursol();
    ReleaseSelectData();
    // While a stored copy of this kind and level remains, refreshing the cells is enough; once the
    // last is placed, the list is rebuilt. Of two stored copies, placing one takes the first way
    // and placing both the second.
    if (!MyItems().GetUnusedDecoPartsData(decoId, level)) {
        RebuildList();
    } else {
        RebindCells();
    }
    m_IsOpenLayoutMenu = false;
}

void DecoPartsListController::ReleaseSelectData() {
    m_SelectItemData.Clear();
    SetButtonActive(m_SellButton, false);
}

// Selling

void DecoPartsListController::OnSellButton() {
    if (DecoTutorial::IsRunning() || m_Sale.IsRunning()) return;
    // The kind and level go in by value, so a selection that is cleared or changed during the sale
    // does not alter what is sold.
    m_Sale = StartRoutine(SaleFlow(m_SelectItemData.ID, m_SelectItemData.Level));
}

Routine DecoPartsListController::SaleFlow(int decopartsId, int level) {
    m_IsSaleFlow = true;
    // Without the reset, the Yes of an earlier sale would let IsSaleFlowEnd pass when this one
    // ends without an offer.
    m_SaleParam.reset();
    // Only a stored copy can be sold; with none, or without master data, the flow ends before the
    // background opens.
    const auto copy = MyItems().GetUnusedDecoPartsData(decopartsId, level);
    const auto* master = copy ? copy->MasterData() : nullptr;
    if (!master) co_return;
    const auto& menu = GameMenuController::Instance();
    menu->OpenBackground(false);
    // Closes the background on every way out below, be it a refusal, a cancelled question or a
    // finished sale.
    Guard background{[menu] { menu->CloseBackground(); }};

    if (master->NotForSale) {
        co_await OpenCanNotSellWindow(*master);
        co_return;
    }
    // Below `CheckRarityMin` no question is asked and `m_IsSaleFlow` stays true; from it upwards
    // the answer decides.
    if (master->Rarity >= CheckRarityMin) m_IsSaleFlow = co_await OpenSellCheckWindow();
    if (!m_IsSaleFlow) co_return;
    co_await OpenSellWindow(copy);
    if (IsSaleFlowEnd()) co_return;
    co_await OpenSellResult();
}

RoutineOf<bool> DecoPartsListController::OpenCanNotSellWindow(const MasterData::MasterDecopartsData& master) {
    const std::string name = Master().GetText(TextCategory::DecoName, master.NameId);
    co_return co_await ShowMessage("", Format(HomeText(MasterTextHomeDefine::DECO_NOT_FOR_SALE), name),
                                   Master().GetText(TextCategory::Global, MasterTextGlobalDefine::Ok));
}

RoutineOf<bool> DecoPartsListController::OpenSellCheckWindow() {
    const DialogParameter::OpenParameter question{.Title = HomeText(MasterTextHomeDefine::SALE_CHECK_TITLE),
                                                  .Description =
                                                      HomeText(MasterTextHomeDefine::SALE_CHECK_DECO_MESSAGE)};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoSellCheck, question, false);
    const auto* answer = closed.As<DialogParameter::CloseParameter>();
    co_return answer && answer->Result == DialogParameter::ResultType::Yes;
}

// Shares ownership of the copy, which is read after the waits, when the sale may already have
// taken it out of the holdings.
Routine DecoPartsListController::OpenSellWindow(std::shared_ptr<UserDecopartsData> copy) {
    const auto priced = std::make_shared<NetworkRequestDecoSale>(std::vector{copy->UniqueId}, true);
    co_await Send(priced);
    const auto& answer = priced->response();
    // The price comes from the server's answer. A failed or empty one gives 0, and any price below
    // 1 ends the flow with no offer, as `m_SaleParam` then stays empty.
    const int price = answer && !answer.sale_deco_list.empty() ? answer.sale_deco_list.front().price : 0;
    if (price < 1) co_return;

    const DecoPartsSellWindow::OpenParameter offer{
        .ItemType = GameDefs::RewardItemType::DecoParts, .UniqueId = copy->UniqueId, .SalePrice = price};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoPartsSell, DialogParameter::With(offer), false);
    if (const auto* sale = closed.As<SaleParameter>()) m_SaleParam = *sale;
    if (m_SaleParam && m_SaleParam->Result == DialogParameter::ResultType::Yes) {
        if (!MyItems().GetUnusedDecoPartsData(m_SaleParam->ID, copy->Level)) {
            RebuildList();
        } else {
            RebindCells();
        }
        // Drops the selection before the last RebindCells, which then draws the cells without it;
        // that call also serves a cancelled offer.
        ReleaseSelectData();
    }
    RebindCells();
}

bool DecoPartsListController::IsSaleFlowEnd() const {
    return !m_SaleParam || m_SaleParam->Result != DialogParameter::ResultType::Yes;
}

// `m_SaleParam` must hold a value; SaleFlow makes sure of it through IsSaleFlowEnd.
Routine DecoPartsListController::OpenSellResult() {
    const DecoPartsSellResultWindow::OpenParameter receipt{.Price = m_SaleParam->Price};
    co_await ShowDialog(MenuDialogId::DecoPartsSellResult, DialogParameter::With(receipt), false);
    // The layout menu may still hold the copy just sold, so it is closed once the receipt has been
    // read.
    MenuDialogManager::Instance()->CloseDialog(MenuDialogId::LayoutMenu);
    co_await NextFrame();
    ReleaseSelectData();
}
