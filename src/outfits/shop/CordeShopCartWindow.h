#pragma once

#include "data/wire/BannerInfo.h"
#include "outfits/lists/CordeItemData.h"
#include "ui/screens/MenuDialogBase.h"

class CordeItemScrollVertical;
class MultiButton;

/// Buys the ticked rows of the outfit shop's cart. It answers Yes once something was bought.
class CordeShopCartWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<CordeItemData> ItemDataList;
        std::vector<BannerInfo> BannerList;
    };

    struct ItemSelectData {
        int Id = 0;
        bool IsSelect = true;
    };

    /// How many rows are ticked; hidden when none is.
    struct SelectItemCounter {
        void UpdateDisplay(int count) const;

        Ref<Object> Root;
        Ref<Text> ItemNumText;
        FIELDS(Root, ItemNumText)
    };

    /// What the ticked rows cost. The purchase checks the player's money against the sums shown here.
    struct TotalPrice {
        void UpdateDisplay(int coins, int gems) const;
        int GetNeedCoinNum() const;
        int GetNeedGemNum() const;

        Ref<Text> CoinPriceText;
        Ref<Text> GemPriceText;
        FIELDS(CoinPriceText, GemPriceText)
    };

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    DialogValue Close() override;

    Routine OnPurchaseButton();
    void OnCloseButton();

    int GetTotalNeedCoin() const;
    int GetTotalNeedGem() const;

private:
    DESCRIBED;

    void ItemClickAction(const CordeItemData& row);
    bool IsSelect(int partId) const;
    void UpdateDisplay();
    std::vector<const CordeItemData*> TickedRows() const;
    Routine OpenShortageWindow(bool isGem);
    static void OpenCordeShop(const std::vector<BannerInfo>& banners, const DialogValue& result);
    Routine OpenPurchaseCheckWindow();
    Routine ItemsBuy(std::vector<int> shopIds);
    Routine OpenPurchaseResultWindow(std::vector<int> partIds);
    Routine OpenMoveToKisekaeCheckWindow(std::vector<int> partIds);
    Routine DelayClose();

    Ref<CordeItemScrollVertical> m_Scroll;
    Ref<MultiButton> m_PurchaseButton;
    SelectItemCounter m_SelectItemCounter;
    TotalPrice m_TotalPrice;
    OpenParameter m_CustomParam;
    DialogParameter::CloseParameter m_CloseParam{DialogParameter::ResultType::No};
    std::vector<CordeItemData> m_ItemDataList;
    std::vector<ItemSelectData> m_ItemSelectDataList;
    bool m_IsOpen = false;
    /// From the confirmation until the purchase has ended, one way or the other.
    bool m_IsParchasing = false;
};
