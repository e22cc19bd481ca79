#include "board/cities/arrival/GuidedWindow.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "shops/ShopItemInfoDisplay.h"

/// Shows the item that a city's new rank has added to its shop. Its parameter is a ShopItemData.
class CityUnlockItemWindow : public GuidedWindow {
public:
    CityUnlockItemWindow() : GuidedWindow(GuideMessage::Unlock) {}

    void SetCustomParam(const DialogValue& arg) override {
        const auto* item = arg.As<MasterData::ShopItemData>();
        const auto* offer = item ? Master().GetMasterShopItemsData(item->Id) : nullptr;
        if (offer) m_ItemDisplay->Setup({.MasterData = *offer}, 1);
    }

private:
    DESCRIBED;

    Ref<ShopItemInfoDisplay> m_ItemDisplay;
};

DESCRIBE(CityUnlockItemWindow, MenuDialogBaseEx) {
    FIELD(m_ItemDisplay);
}
