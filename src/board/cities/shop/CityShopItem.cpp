/*
 * Shows one shop row and turns touches on it into requests to the shop window. The cell decides
 * what can be pressed and which marks are visible, but holds no purchase logic: it sends its row
 * index for a purchase, or a dialog id with parameters for a detail view. The window does the rest
 * and drops requests while it is busy.
 */
#include "board/cities/shop/CityShopItem.h"

#include "app/tutorial/TutorialManager.h"
#include "board/cities/shop/CityShopWindow.h"
#include "deco/DecoPartsDetailWindow.h"
#include "engine/scene/Describe.h"
#include "shops/CrystalDetailWindow.h"
#include "shops/ShopItemInfoDisplay.h"
#include "ui/screens/MenuDialogCrystalHint.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(CityShopItem, TableViewCellBase) {
    FIELD(m_ItemInfoDisplay);
    FIELD(m_SelectButton);
    FIELD(m_CrystalHintButton);
    FIELD(m_PurchaseLimitIcon);
    FIELD(m_SoldOutIcon);
    FIELD(m_Veil);
    FIELD(m_TutorialObject_AppleTree);
    HANDLER(OnItemClick);
    HANDLER(OnLongPress);
    HANDLER(OnLongPressCrystalButton);
}

namespace {

constexpr int AppleTreeId = 55000002;

} // namespace

void CityShopItem::UpdateContent(const BoardShopItemData& data) {
    // The display is filled first, since the hint button below asks it whether the item needs
    // elements.
    m_ItemInfoDisplay->Setup(data, 1);
    // One value drives both buttons and the veil, so a row is never veiled and tappable at once.
    const bool isOnSale = data.CanBuy && !data.IsLocked() && !data.IsSoldOut();
    m_SelectButton->interactable = isOnSale;
    m_CrystalHintButton->interactable = isOnSale;
    m_CrystalHintButton->GetObject().SetActive(m_ItemInfoDisplay->HaveNeedElements());
    m_Veil->SetActive(!isOnSale);
    // Depends on the limit alone, so a sold-out item with a limit shows both icons.
    m_PurchaseLimitIcon->SetActive(data.LimitNum > 0);
    m_SoldOutIcon->SetActive(data.IsSoldOut());
    m_TutorialObject_AppleTree->SetActive(data.MasterData.Id == AppleTreeId);
}

void CityShopItem::OnItemClick() {
    Shop().Buy(DataIndex);
}

void CityShopItem::OnLongPress() {
    // No detail view may open over the shop while a tutorial is running.
    if (TutorialManager::Instance()->IsNowEnableTutorial()) return;
    const int id = m_ItemInfoDisplay->ItemData().MasterData.Id;
    // Crystals and buildings have a detail window; for other kinds the press does nothing.
    const MenuDefs::ItemType kind = MenuUtility::GetItemType(id);
    if (kind == MenuDefs::ItemType::Crystal) {
        Shop().ShowDetail(MenuDialogId::CrystalDetail, CrystalDetailWindow::OpenParameter{id});
    } else if (kind == MenuDefs::ItemType::Building) {
        Shop().ShowDetail(MenuDialogId::DecoPartsDetial, DecoPartsDetailWindow::OpenParameter{id});
    }
}

void CityShopItem::OnLongPressCrystalButton() {
    Shop().ShowDetail(MenuDialogId::CrystalHint,
                      MenuDialogCrystalHint::OpenParameter{m_ItemInfoDisplay->NeedElements()});
}

CityShopWindow& CityShopItem::Shop() const {
    // The result is dereferenced unchecked, so the cell must sit below a CityShopWindow in the
    // scene.
    return *GetObject().GetInParents<CityShopWindow>();
}
