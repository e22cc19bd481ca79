/*
 * Draws the events for the lucky cards by weighted lottery. GetEventIdOther removes the winner
 * from the list it is given, so repeated draws from one list do not repeat an entry.
 */
#include "board/chance/lucky/LuckeyEventUtility.h"

#include "data/master/ids/MasterLuckeyeventDefine.h"
#include "foundation/RandomValue.h"

#include <utility>

namespace LuckeyEventUtility {

using namespace MasterLuckeyeventDefine;

int GetEventIdPresent1() {
    std::vector<LuckeyEventLotteryData> presents = {{Apple, 50}, {Coin, 50}};
    return GetEventIdOther(presents);
}

int GetEventIdPresent2() {
    std::vector<LuckeyEventLotteryData> presents = {{Crystal, 50}, {BoardItem, 40}, {Stamina, 10}};
    return GetEventIdOther(presents);
}

int GetEventIdOther(std::vector<LuckeyEventLotteryData>& list) {
    if (list.empty()) return -1;
    int total = 0;
    for (const auto& entry : list) {
        total += entry.LotteryValue;
    }

    // With weights 50, 40 and 10, a draw of 95 passes the first (45 left) and the second (5 left)
    // and lands on the third.
    int drawn = App::RandomValue::Range(0, total);
    auto winner = list.begin();
    // Stopping at the last entry keeps the walk inside the list even if the draw equals the total.
    for (; drawn >= winner->LotteryValue && winner + 1 != list.end(); ++winner) {
        drawn -= winner->LotteryValue;
    }
    // Read before the erase, which invalidates the iterator.
    const int eventId = winner->EventId;
    list.erase(winner);
    return eventId;
}

std::vector<int> DrawEventIds(int count, bool isRosamelOnBoard) {
    std::vector<int> ids;
    if (isRosamelOnBoard) ids.push_back(Rosamel);
    ids.push_back(GetEventIdPresent1());
    ids.push_back(GetEventIdPresent2());

    std::vector<LuckeyEventLotteryData> others = {{MoveToCity, 20}, {MoveToItemShop, 20}, {PetitReset, 15},
                                                  {Harvest, 15},    {RewardUp, 15},       {JustStop, 12},
                                                  {FastMove, 3}};
    // Rosamel and the two presents go in whatever the count, so a count of 5 with Rosamel leaves
    // two draws here.
    while (std::cmp_less(ids.size(), count) && !others.empty()) {
        ids.push_back(GetEventIdOther(others));
    }
    return ids;
}

} // namespace LuckeyEventUtility
