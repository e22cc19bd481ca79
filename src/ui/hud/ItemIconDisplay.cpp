/*
 * Shows one board item's icon and remaining turns, and keeps the item's id so that
 * UpdateDataDisplay can ask the item manager for a new count and run Setup again.
 */
#include "ui/hud/ItemIconDisplay.h"

#include "board/items/BoardItemDetailWindow.h"
#include "board/items/BoardItemManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ImageSelector.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(ItemIconDisplay, Component) {
    FIELD(m_Button);
    FIELD(m_IconSelector);
    FIELD(m_LeftTurnText);
    HANDLER(OnLongPress);
}

void ItemIconDisplay::Setup(int id, int leftTurn) {
    // At 0 turns the id is dropped too, so UpdateDataDisplay does nothing until Setup is called
    // with another count.
    m_ItemId = leftTurn == 0 ? 0 : id;
    GetObject().SetActive(leftTurn != 0);
    if (leftTurn == 0) return;
    m_IconSelector->Apply(MenuUtility::GetItemIconImageName(id));
    // A count of 3 is written as 3, and -1 as the endless sign.
    m_LeftTurnText->SetText(leftTurn < 0 ? "∞" : std::to_string(leftTurn));
}

void ItemIconDisplay::UpdateDataDisplay() {
    if (m_ItemId != 0) Setup(m_ItemId, BoardItemManager::Instance()->LeftTurnItem(m_ItemId));
}

void ItemIconDisplay::SetInteractable(bool isActive) {
    m_Button->interactable = isActive;
}

void ItemIconDisplay::OnLongPress() {
    StartRoutine(OpenItemDetailWindow());
}

Routine ItemIconDisplay::OpenItemDetailWindow() {
    if (m_IsOpen) co_return;
    // The flag stays held until the dialog has ended, so a second long press meanwhile stops at
    // the test above.
    const auto open = Hold(m_IsOpen);
    const BoardItemDetailWindow::OpenParameter request{.ItemID = m_ItemId, .Button = m_Button};
    co_await ShowDialog(MenuDialogId::BoardItemDetail, DialogParameter::With(request), false);
}
