/*
 * Keeps the rows picked in the shop and redraws the list, the totals and the purchase button from
 * them after a change. Initialize must run first, since removal and reset report through the
 * callbacks it stores. A tap on a cart row leads through ItemSelectAction to SubItem.
 */
#include "outfits/shop/CordeShopCart.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"
#include "outfits/lists/CordeItemScroll.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(CordeShopCart, Component) {
    FIELD(m_Scroll);
    FIELD(m_PurchaseButton);
    FIELD(m_CoinPriceText);
    FIELD(m_GemPriceText);
    HANDLER(OnResetButton);
}

void CordeShopCart::Initialize(Callback<void()> resetAction, Callback<void(int)> removeAction) {
    m_SelectDataList.clear();
    m_ResetCallback = std::move(resetAction);
    m_RemoveCallback = std::move(removeAction);
    UpdateScrollList();
}

void CordeShopCart::UpdateScrollList() {
    m_Scroll->LoadData(m_SelectDataList, {}, {});
    m_PurchaseButton->SetEnabled(!m_SelectDataList.empty());
    m_CoinPriceText->SetText(std::to_string(CordeUtility::GetTotalNeedCoin(m_SelectDataList)));
    m_GemPriceText->SetText(std::to_string(CordeUtility::GetTotalNeedGem(m_SelectDataList)));
}

void CordeShopCart::AddItem(const CordeItemData& row) {
    // A duplicate or an eleventh item is dropped without notice; callers that want to tell the
    // player ask IsFull or IsContain beforehand.
    if (IsFull() || IsContain(row.Id)) return;
    // The cart's own copy of the row keeps the shop id and price but swaps the tap action, so that
    // tapping it here removes it.
    m_SelectDataList.emplace_back(row, CordeItemData::Action{this, &CordeShopCart::ItemSelectAction},
                                  CordeItemData::Action{});
    UpdateScrollList();
}

bool CordeShopCart::IsContain(int id) const {
    return std::ranges::any_of(m_SelectDataList, [id](const CordeItemData& row) { return row.Id == id; });
}

void CordeShopCart::SubItem(int partId) {
    const auto found = std::ranges::find(m_SelectDataList, partId, &CordeItemData::Id);
    if (found != m_SelectDataList.end()) m_SelectDataList.erase(found);
    m_RemoveCallback(partId);
    UpdateScrollList();
}

void CordeShopCart::Reset() {
    // The clearing waits for a frame, so the cart still holds its rows when Reset returns.
    if (!m_SelectDataList.empty()) StartRoutine(ResetCotoutine());
}

/// The list is out of sight while it empties, so that no half-cleared frame shows.
Routine CordeShopCart::ResetCotoutine() {
    m_Scroll->ScrollToStart();
    Object& list = m_Scroll->GetObject();
    list.SetActive(false);
    co_await NextFrame();
    m_SelectDataList.clear();
    UpdateScrollList();
    co_await NextFrame();
    list.SetActive(true);
    // Runs after the clearing, so an owner that asks IsContain from here finds the cart empty.
    m_ResetCallback();
}
