#pragma once

#include "data/defs/MenuDialogId.h"
#include "data/master/records/MasterCityData.h"
#include "shops/BoardShopItemData.h"
#include "ui/screens/MenuDialogBaseEx.h"

class CityShopItemScroll;

/// A city's shop of decorations and crystals. It closes after a purchase.
class CityShopWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        const MasterData::MasterCityData* CityData = nullptr;
        bool CanBuy = true;
        std::vector<NWShopLineup::LineupInfo> LineupData;
    };

    void SetCustomParam(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnCloseButton();

    // What the cells ask for. Each is ignored while another is under way. A row is an index of the shelf's rows.
    void Buy(int row);
    void ShowDetail(MenuDialogId id, DialogValue customParameter);

private:
    DESCRIBED;

    Routine AskAndBuy(int row);
    Routine ShowOverShop(MenuDialogId id, DialogValue customParameter);
    /// Whether the server has sold them.
    RoutineOf<bool> ServerWait(BoardShopItemData item, int quantity);
    /// Two rows may sell one item on different terms: only the bought row counts it.
    void CountPurchase(int row, int quantity);

    Ref<CityShopItemScroll> m_Scroll;
    Ref<Text> m_MessageText;
    Ref<Text> m_CityNameText;
    Ref<Text> m_CityLevelText;
    Ref<Object> m_TwicePriceObject;
    bool m_IsPlaying = false;
};
