/*
 * Gives each gacha of the lineup the same buy action before the rows are set, so that their
 * buttons have something to call.
 */
#include "shops/gacha/list/GachaItemScroll.h"

#include "engine/scene/Describe.h"

DESCRIBE(GachaItemScroll, TableView) {}

void GachaItemScroll::LoadData(std::vector<GachaItemData> items, const GachaItemData::BuyCallback& buyAction) {
    for (GachaItemData& item : items) {
        item.BuyAction = buyAction;
    }
    SetRows(std::move(items));
}
