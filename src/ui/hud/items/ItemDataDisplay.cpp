/*
 * Fills a row with the name, description and count of a board item, looked up in the master tables
 * by the id in the user's data. Initialize puts in placeholders, and Setup replaces them once it
 * has found the item.
 */
#include "ui/hud/items/ItemDataDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(ItemDataDisplay, Component) {
    FIELD(m_NameText);
    FIELD(m_ItemNumText);
    FIELD(m_DescriptionText);
    FIELD(m_Button);
    HANDLER(OnButtonClick);
}

void ItemDataDisplay::Initialize() {
    m_NameText->SetText("NO DATA");
    SetItemNum(0);
    OnClickAction = nullptr;
}

void ItemDataDisplay::Setup(const UserBoardItemData& data, ClickAction onClickCallback) {
    const auto* item = Master().GetMasterBoarditemData(data.MasterId);
    if (!item) return;
    OnClickAction = std::move(onClickCallback);
    m_NameText->SetText(Master().GetText(TextCategory::BoarditemName, item->NameId));
    m_DescriptionText->SetText(Master().GetText(TextCategory::BoarditemDescription, item->DescriptionId));
    SetItemNum(data.Num);
}

void ItemDataDisplay::SetDisable() {
    m_Button->interactable = false;
}

std::string ItemDataDisplay::ItemName() const {
    // Read back from the label, so after Initialize alone this is NO DATA.
    return m_NameText->GetText();
}

void ItemDataDisplay::SetItemNum(int count) {
    // Number and text change together here.
    m_ItemNum = count;
    m_ItemNumText->SetText(std::to_string(count));
}
