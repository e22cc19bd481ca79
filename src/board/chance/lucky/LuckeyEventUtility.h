#pragma once

#include <vector>

/// The draw of the lucky cards that stands in when the server's has failed.
namespace LuckeyEventUtility {

struct LuckeyEventLotteryData {
    int EventId = 0;
    /// Its weight.
    int LotteryValue = 0;
};

int GetEventIdPresent1();
int GetEventIdPresent2();
/// Draws by weight, and takes the winner off the list. An empty list gives -1.
int GetEventIdOther(std::vector<LuckeyEventLotteryData>& list);

/// Two presents, the rival's card while it is on the board, and other events up to `count`. None comes twice.
std::vector<int> DrawEventIds(int count, bool isRosamelOnBoard);

} // namespace LuckeyEventUtility
