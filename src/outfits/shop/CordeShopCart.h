#pragma once

#include "outfits/lists/CordeItemData.h"

namespace engine {
class Text;
} // namespace engine
class CordeItemScrollVertical;
class MultiButton;

/// The outfit shop's own cart: up to ten single parts, each once, with their coin and diamond totals. The shop's cart
/// window buys them.
class CordeShopCart : public Component {
public:
    static constexpr int CartMax = 10;

    void Initialize(Callback<void()> resetAction, Callback<void(int)> removeAction);
    void AddItem(const CordeItemData& row);
    bool IsFull() const { return std::ssize(m_SelectDataList) >= CartMax; }
    bool CanAddItems(int count) const { return count + std::ssize(m_SelectDataList) <= CartMax; }
    bool IsContain(int id) const;
    /// Tells the owner of the removal even when the part was not in the cart.
    void SubItem(int partId);
    /// Empties the cart, and then tells the owner.
    void Reset();
    void OnResetButton() { Reset(); }
    const std::vector<CordeItemData>& SelectDataList() const { return m_SelectDataList; }

private:
    DESCRIBED;

    void UpdateScrollList();
    void ItemSelectAction(const CordeItemData& row) { SubItem(row.Id); }
    Routine ResetCotoutine();

    Ref<CordeItemScrollVertical> m_Scroll;
    Ref<MultiButton> m_PurchaseButton;
    Ref<Text> m_CoinPriceText;
    Ref<Text> m_GemPriceText;
    std::vector<CordeItemData> m_SelectDataList;
    Callback<void()> m_ResetCallback;
    Callback<void(int)> m_RemoveCallback;
};
