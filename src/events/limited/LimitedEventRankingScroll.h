#pragma once

#include "ui/widgets/UITableViewController.h"

#include <string>

/// One row of the event ranking.
struct LimitedEventRankingScrollData {
    int EventId = 0;
    int UserId = 0;
    std::string Name;
    int Rank = 0;
    int Point = 0;
};

/// The rows of one page of the event ranking.
class LimitedEventRankingScroll : public UITableViewController<LimitedEventRankingScrollData> {
public:
    void LoadData(std::vector<LimitedEventRankingScrollData> rows) { SetRows(std::move(rows)); }
};
