/*
 * Carries a warp from the list of cities to the call. The open parameter gives the item and the
 * region to list; a tap on a city starts a routine that asks through ConfirmWarp, sends the use
 * and closes the window. A No leaves the list open for another choice. m_IsBusy spans that routine
 * and blocks both a second tap and the close button.
 */
#include "board/items/window/SelectCityWindow.h"

#include "board/items/flows/WarpFlows.h"
#include "board/items/window/SelectCityScroll.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuUtility.h"

namespace {

constexpr int ChooseCityText = 701002;

} // namespace

DESCRIBE(SelectCityWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_ExplainText);
    HANDLER(OnCloseButton);
}

void SelectCityWindow::Initialize() {
    if (const Ref<ScrollView> view = m_Scroll->CachedScrollrect())
        view->scrolled.Add(Ref(this), [this](Vec2) { OnScroll(); });
}

void SelectCityWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    // Without an item there is nothing to use, so neither the text nor the list is filled.
    if (!given || !given->BoardItemData) return;
    m_ItemId = given->BoardItemData->Id;
    m_ExplainText->SetText(Format(SystemText(ChooseCityText), given->UseItemName));

    const auto choose = [this](const SelectCityData& city) { StartRoutine(OpenUseWarpWindow(city)); };
    m_Scroll->LoadData(given->SelectRegion, {this, choose});
}

void SelectCityWindow::OnCloseButton() {
    if (!m_IsBusy) CloseSelf();
}

// A template may stop the list gliding; a scroll by hand lets it glide again.
void SelectCityWindow::OnScroll() {
    if (const Ref<ScrollView> view = m_Scroll->CachedScrollrect(); view && !view->inertia) view->inertia = true;
}

Routine SelectCityWindow::OpenUseWarpWindow(SelectCityData city) {
    using namespace MasterTextHomeDefine;
    if (m_IsBusy) co_return;
    Guard busy = Hold(m_IsBusy);
    const std::string question = Format(HomeText(MY_ITEM_USE_SELECTWARP_CONFILM), city.SelectCity);
    if (!co_await ItemUseFlows::ConfirmWarp(question, MY_ITEM_USE_SELECTWARP_EFFECT)) co_return;
    co_await ItemUseFlows::RequestWarpItem(m_ItemId, city);
    // Leaves m_IsBusy set while the window closes, so that a further tap on a city starts nothing.
    busy.Dismiss();
    CloseWith(DialogParameter::CloseParameter());
}
