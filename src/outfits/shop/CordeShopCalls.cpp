/*
 * Turns the server's shop list into the entries that the outfit lists show. Owned items are
 * dropped, and the new and limited marks are worked out from the dates.
 */
#include "outfits/shop/CordeShopCalls.h"

#include "foundation/Engine.h"
#include "foundation/InGameDateTime.h"
#include "ui/screens/MenuUtility.h"

namespace {

constexpr int NewForDays = 7;

} // namespace

std::vector<MasterData::MasterCordeShopItemsData> CordeShopLineup(const NWCordeShopListGet::Response& answer,
                                                                  DateTime now) {
    const DateTime threshold = now.AddDays(-NewForDays);
    std::vector<MasterData::MasterCordeShopItemsData> lineup;
    for (const auto& info : answer.corde_list) {
        if (info.is_having) continue;
        // A start date that cannot be parsed becomes the earliest date, so the entry does not
        // count as new.
        const DateTime start = DateTime::Parse(info.exist_start_date).value_or(DateTime::MinValue());
        MasterData::MasterCordeShopItemsData& entry = lineup.emplace_back();
        entry.Id = info.item_id;
        entry.Type = info.item_type;
        entry.PriceType = info.price_type;
        entry.Price = info.price_value;
        entry.ShopId = info.corde_shop_id;
        // The comparison is strict: at noon on 10 May the threshold is noon on 3 May, and a start
        // at exactly that moment is no longer new.
        entry.IsNew = start > threshold;
        entry.IsSale = false;
        entry.IsLimited = !info.exist_end_date.empty();
        // Comes last because it is handed the entry with its other fields filled in.
        entry.State = MenuUtility::GetCordeShopItemState(&entry);
    }
    return lineup;
}

NWCordeShopListGet::Result::Result(const Response& answer) : items_list(CordeShopLineup(answer, GameNow())) {}
