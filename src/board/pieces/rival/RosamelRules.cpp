#include "board/pieces/rival/RosamelRules.h"

#include "foundation/RandomValue.h"

#include <algorithm>
#include <array>

namespace RosamelRules {
namespace {

/// Talks whose ids follow each other in steps of 100.
struct TalkSeries {
    int first;
    int count;

    int Any() const { return At(App::RandomValue::Range(0, count)); }
    /// In order, and at random once all have been heard.
    int At(int index) const { return index >= 0 && index < count ? first + index * 100 : Any(); }
};

constexpr TalkSeries FirstAppearances{430101, 10};
constexpr TalkSeries LaterAppearances{432001, 5};
constexpr TalkSeries Returns{410101, 10};
constexpr TalkSeries Badges{420101, 10};
constexpr TalkSeries FarAway{440001, 2};

template <size_t Size>
int ByTurn(const std::array<int, Size>& table, int turn) {
    return table[std::clamp<int>(turn, 0, Size - 1)];
}

} // namespace

int ChaseCells(int turnsOnBoard, int playerLevel) {
    static constexpr std::array Cells = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5};
    return ByTurn(Cells, turnsOnBoard) + std::clamp(playerLevel / 10, 0, 3);
}

int GetBadgeNumFromTurn(int turnsOnBoard, bool isTouchFromUser) {
    static constexpr std::array Cost = {1, 1, 1, 2, 2, 2, 3, 3, 3, 5};
    return isTouchFromUser ? std::min(ByTurn(Cost, turnsOnBoard), 2) : ByTurn(Cost, turnsOnBoard);
}

int SelectRosamelAppearMessageId(int appearCount) {
    if (appearCount >= FirstAppearances.count) return appearCount % 3 == 1 ? LaterAppearances.Any() : 0;
    const bool isSilent = appearCount < 0 || appearCount == 5 || appearCount == 7 || appearCount == 8;
    return isSilent ? 0 : FirstAppearances.At(appearCount);
}

int SelectRosamelReturnMessageId(int returnCount) {
    return Returns.At(returnCount);
}

int SelectRosamelBadgeMessageId(int badgeCount) {
    return Badges.At(badgeCount);
}

int SelectRosamelFarAwayMessageId() {
    return FarAway.Any();
}

} // namespace RosamelRules
