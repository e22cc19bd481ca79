/*
 * Shows the items of one tab at a time and acts on taps. Showing the window, and later a change of
 * tab, leads to SetupFlow, which clears the choice and loads the list; a tap then either marks a
 * crystal for the sell button or starts the use of the item. Use and sale run as routines that
 * hold the controls through a guard, and m_IsInteractive turns away taps that arrive meanwhile.
 */
#include "board/items/window/ItemUseWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "board/items/flows/ItemUseFlows.h"
#include "board/items/window/UsableItems.h"
#include "board/items/window/UseItemScroll.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "deco/SaleFlows.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(ItemUseWindow, MenuDialogBase) {
    FIELD(m_Scroll);
    FIELD(m_TabRoot);
    FIELD(m_CautationText);
    FIELD(m_EmptyNote);
    FIELD(m_SellButton);
    HANDLER(OnTabButton);
    HANDLER(OnCloseButton);
    HANDLER(OnSellButton);
}

using MenuDefs::ItemTabType;

std::vector<std::string> ItemUseWindow::PicturesShownAtOpening(const DialogValue&) const {
    std::vector<std::string> names;
    for (const ItemData& item : UsableItems::List(m_DispType)) {
        names.push_back(UsableItems::ImageName(item));
    }
    return names;
}

void ItemUseWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    Hud().OpenBackground(true);
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::OpenItemList);
}

// The way to the shop destroys the window without closing it.
void ItemUseWindow::OnDestroyed() {
    if (const auto hud = GameMenuController::Instance()) hud->CloseBackground();
}

void ItemUseWindow::OnTabButton(int tabId) {
    const auto tabs = m_TabRoot->GetAllInChildren<Toggle>();
    // The tab's number is both the toggle's place among the children and its ItemTabType, so the
    // two orders must agree. A call for a tab that is not on is ignored, so a tab being switched
    // off does not load its list.
    if (!tabs.at(tabId)->IsOn()) return;
    m_DispType = ItemTabType(tabId);
    SetupFlow();
}

void ItemUseWindow::OnCloseButton() {
    if (m_IsInteractive) CloseSelf();
}

void ItemUseWindow::OnSellButton() {
    if (m_IsInteractive && m_SelectedCrystal != 0) StartRoutine(OpenSellCrystal());
}

Routine ItemUseWindow::OpenSellCrystal() {
    const Guard busy = HoldControls();
    co_await SellAtServerPrice(GameDefs::RewardItemType::Crystal, m_SelectedCrystal);
}

void ItemUseWindow::SetupFlow() {
    // Comes before the load, so that IsSelectData finds no chosen crystal when the new rows are
    // drawn.
    SetSelectData(0);
    CautationTextSetting(m_DispType);
    m_Scroll->LoadData(m_DispType, {this, [this](const ItemData& item) { ItemClickAction(item); }},
                       {this, [this](const ItemData& item) { return IsSelectData(item); }});
    m_EmptyNote->SetActive(m_Scroll->TableData().empty());
}

void ItemUseWindow::CautationTextSetting(ItemTabType type) {
    m_CautationText->SetText(UsableItems::Caution(type));
}

void ItemUseWindow::ItemClickAction(const ItemData& item) {
    if (!m_IsInteractive) return;
    if (m_DispType == ItemTabType::Crystal) {
        // A second tap takes the choice back: with 12 chosen, 12 gives 0 and hides the sell
        // button, while 15 moves the choice to 15.
        SetSelectData(item.Id == m_SelectedCrystal ? 0 : item.Id);
        // Refreshes the list in place, since SetupFlow would clear the choice just made.
        m_Scroll->UpdateContents();
    } else {
        StartRoutine(UseItem(item.Id));
    }
}

bool ItemUseWindow::IsSelectData(const ItemData& item) const {
    return m_SelectedCrystal != 0 && item.Id == m_SelectedCrystal;
}

void ItemUseWindow::SetSelectData(int crystalId) {
    m_SelectedCrystal = crystalId;
    m_SellButton->SetActive(crystalId != 0);
}

Routine ItemUseWindow::UseItem(int itemId) {
    Guard busy = HoldControls();
    if (co_await ItemUseFlows::Use(itemId) == ItemUseFlows::Window::Stays) co_return;
    // Dismissed before closing, so that the controls stay held while the window goes away;
    // otherwise the guard would free them at the end of the routine.
    busy.Dismiss();
    CloseSelf();
}

Guard ItemUseWindow::HoldControls() {
    // The guard may outlive the window, so it keeps a Ref and tests it before touching the tabs.
    const auto setInteractive = [window = Ref<ItemUseWindow>(this)](bool isInteractive) {
        if (!window || !window->m_TabRoot) return;
        window->m_IsInteractive = isInteractive;
        for (const Ref<Toggle>& tab : window->m_TabRoot->GetAllInChildren<Toggle>()) {
            tab->interactable = isInteractive;
        }
    };
    setInteractive(false);
    return Finally([setInteractive] { setInteractive(true); });
}
