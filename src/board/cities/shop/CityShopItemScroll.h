/*
 * Declares the shelf's loader, which takes the city's standing, its lineup and whether buying is
 * allowed.
 */
#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/widgets/UITableViewHorizontalController.h"

struct CityStanding;

/// The shelf of a city's shop.
class CityShopItemScroll : public UITableViewHorizontalController<BoardShopItemData> {
public:
    void LoadData(const CityStanding& standing, const std::vector<NWShopLineup::LineupInfo>& lineup, bool canBuy);
};
