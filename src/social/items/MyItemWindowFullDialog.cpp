/*
 * Shows the player's board items or crystals in one full-screen grid, switches between the two,
 * and runs the use of a board item. m_DispType picks the list, and LoadGrid reads it, so the type
 * has to be set before a reload. The item flows all run through Use, which holds m_IsPlaying to
 * keep out a second use and the close button. Both outcomes end in CloseWindow, which sets the
 * answer and fades out the backdrop that Open faded in.
 */
#include "social/items/MyItemWindowFullDialog.h"

#include "board/items/flows/WarpFlows.h"
#include "board/items/window/UsableItems.h"
#include "board/items/window/UseItemScroll.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/FullDialogHeaderController.h"

DESCRIBE(MyItemWindowFullDialog, MenuDialogBase) {
    FIELD(m_FullDialogHeaderController);
    FIELD(m_Scroll);
    FIELD(m_WindowTitleText);
    FIELD(m_ChangeButtonText);
    HANDLER(OnChangeButton);
    HANDLER(OnCloseButton);
}

using namespace MasterTextHomeDefine;
using DialogParameter::ResultType;
using MenuDefs::ItemType;

namespace {

constexpr float BackdropFadeSeconds = 0.5f;

void FadeBackdrop(bool fadein) {
    if (const auto& hud = GameMenuController::Instance()) hud->FullScreenImageSetFade(fadein, BackdropFadeSeconds);
}

} // namespace

void MyItemWindowFullDialog::Initialize() {
    m_DispType = ItemType::BoardItem;
    m_CloseParam.Result = ResultType::Yes;
    // The button names the list it leads to, not the one on show, so it starts with the crystals.
    m_ChangeButtonText->SetText(HomeText(MY_ITEM_CRYSTAL_BUTTON));
}

void MyItemWindowFullDialog::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_FullDialogHeaderController->Setup(FullDialogHeaderController::SelectType::MYITEM,
                                        {this, &MyItemWindowFullDialog::OnCloseButton}, false);
    m_FullDialogHeaderController->SetVisibleParts(true, true, true);
    FadeBackdrop(true);
    LoadGrid();
}

void MyItemWindowFullDialog::OnOpenAnimEnd() {
    if (const auto scroll = m_Scroll->GetObject().Get<ScrollView>()) scroll->StopMovement();
}

void MyItemWindowFullDialog::LoadGrid() {
    const auto tab =
        m_DispType == ItemType::Crystal ? MenuDefs::ItemTabType::Crystal : MenuDefs::ItemTabType::BoardItem;
    // Captured by value, so a tap is judged by the list it was loaded with; on the crystals a tap
    // does nothing.
    const bool isBoardItem = m_DispType == ItemType::BoardItem;
    m_Scroll->LoadData(tab,
                       {this,
                        [this, isBoardItem](const ItemData& item) {
                            if (isBoardItem) OpenUseCheckWindow(item);
                        }},
                       {});
}

void MyItemWindowFullDialog::OnChangeButton() {
    SoundUtil::PlaySeSwitch();
    // Read before m_DispType flips, as both texts and the new type hang on it. From the board
    // items, the title turns to crystals and the button to items.
    const bool toCrystals = m_DispType == ItemType::BoardItem;
    m_WindowTitleText->SetText(HomeText(toCrystals ? MY_ITEM_CRYSTAL_MESSAGE : MY_ITEM_ITEM_MESSAGE));
    m_ChangeButtonText->SetText(HomeText(toCrystals ? MY_ITEM_ITEM_BUTTON : MY_ITEM_CRYSTAL_BUTTON));
    m_DispType = toCrystals ? ItemType::Crystal : ItemType::BoardItem;
    LoadGrid();
    m_Scroll->ScrollToStart();
}

void MyItemWindowFullDialog::OpenUseCheckWindow(const ItemData& data) {
    if (m_IsPlaying || !Master().GetMasterBoarditemData(data.Id)) return;
    StartRoutine(Use(ItemUseFlows::Use(data.Id)));
}

void MyItemWindowFullDialog::OpenSelectCityWindow(const ItemData& data) {
    if (!m_IsPlaying) StartRoutine(Use(ItemUseFlows::WarpToChosenCity(data.Id)));
}

// An item for which no region is found has nowhere to draw a city from, so no flow starts.
void MyItemWindowFullDialog::OpenRandomCheckWindow(const ItemData& data) {
    if (m_IsPlaying || UsableItems::SelectRegionFromBoardItem(data.Id) == AreaDefs::Region::Non) return;
    StartRoutine(Use(ItemUseFlows::WarpToRandomCity(data.Id)));
}

// The guard frees m_IsPlaying on either way out. Any result but Closes leaves the window open for
// another use; Closes sets m_IsUsed first, so that OnForeground also knows the window has to go.
Routine MyItemWindowFullDialog::Use(RoutineOf<ItemUseFlows::Window> flow) {
    const Guard playing = Hold(m_IsPlaying);
    if (co_await std::move(flow) != ItemUseFlows::Window::Closes) co_return;
    m_IsUsed = true;
    CloseWindow(ResultType::Yes);
}

void MyItemWindowFullDialog::OnForeground() {
    if (m_IsUsed) CloseWindow(ResultType::Yes);
}

void MyItemWindowFullDialog::OnCloseButton() {
    if (!m_IsPlaying) CloseWindow(ResultType::No);
}

void MyItemWindowFullDialog::CloseWindow(ResultType result) {
    m_CloseParam.Result = result;
    CloseWith(m_CloseParam);
    FadeBackdrop(false);
}

DialogValue MyItemWindowFullDialog::Close() {
    // The base class closes first and its answer is kept, so that the HUD's background can be
    // closed before the answer is returned.
    const DialogValue answer = MenuDialogBase::Close();
    if (const auto& hud = GameMenuController::Instance()) hud->CloseBackground();
    return answer;
}
