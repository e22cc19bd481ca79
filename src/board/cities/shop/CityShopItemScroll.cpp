/*
 * Turns the server's lineup into shelf rows, one per offer and in the same order, and stamps each
 * with the city's id and rank and whether buying is allowed.
 */
#include "board/cities/shop/CityShopItemScroll.h"

#include "app/tutorial/TutorialManager.h"
#include "board/cities/CityStanding.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/ScrollView.h"

DESCRIBE(CityShopItemScroll, TableView) {}

void CityShopItemScroll::LoadData(const CityStanding& standing, const std::vector<NWShopLineup::LineupInfo>& lineup,
                                  bool canBuy) {
    std::vector<BoardShopItemData> rows;
    for (const NWShopLineup::LineupInfo& offer : lineup) {
        // The reference is used only until the next emplace_back, which may move the rows.
        BoardShopItemData& row = rows.emplace_back(BoardShopItemData::FromLineup(offer));
        row.CityId = standing.city.Id;
        row.CityRank = standing.rank;
        row.CanBuy = canBuy;
    }
    SetRows(std::move(rows));
    // Scrolling is off during a tutorial.
    CachedScrollrect()->SetEnabled(!TutorialManager::Instance()->IsNowEnableTutorial());
}
