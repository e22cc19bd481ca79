/*
 * Builds rows from an id, a shop entry or another row. The two longer constructors delegate to the
 * first, which looks up the master record and sets the category, and then they fill in the price
 * and whatever else their source provides.
 */
#include "outfits/lists/CordeItemData.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"

CordeItemData::CordeItemData(int id, Action click, Action longPress, int shopId, Type type)
    : Id(id), ItemType(type), ShopId(shopId), ClickAction(std::move(click)), LongPressAction(std::move(longPress)) {
    if (type == Type::Seriese) {
        SeriseData = Master().GetMasterCordeSerieseData(id);
        Category = AvatarDefs::Parts::Num;
        return;
    }
    CordeData = Master().GetMasterCordeData(id);
    // With no record for the id, CordeData stays null and Category keeps its zero-initialised
    // value, so readers must test the pointer.
    if (CordeData) Category = CordeData->CategoryId;
}

CordeItemData::CordeItemData(const MasterData::MasterCordeShopItemsData& entry, Action click, Action longPress,
                             SeriesParts seriesParts)
    : CordeItemData(entry.Id, std::move(click), std::move(longPress), entry.ShopId, entry.Type) {
    PriceType = entry.PriceType;
    Price = entry.Price;
    IsNew = entry.IsNew;
    IsLimited = entry.IsLimited;
    IsSale = entry.IsSale;
    State = entry.State;
    GetSeriseDataList = std::move(seriesParts);
}

CordeItemData::CordeItemData(const CordeItemData& other, Action click, Action longPress)
    : CordeItemData(other.Id, std::move(click), std::move(longPress), other.ShopId, other.ItemType) {
    PriceType = other.PriceType;
    Price = other.Price;
}
