/*
 * Turns the rival's turn count, the player's level and the number of earlier occasions into steps,
 * a badge price and talk ids. The functions keep no state: the caller supplies the counts and
 * fixed tables hold the answers. Past the end of a table, steps and price stay at the last entry,
 * while the return and badge talks switch to a random pick.
 */
#include "board/pieces/rival/RosamelRules.h"

#include "foundation/RandomValue.h"

#include <algorithm>
#include <array>

namespace RosamelRules {
namespace {

// Indexed by the number of earlier appearances, so the 6th visit reads index 5 and finds 0.
constexpr std::array AppearMessageIds = {RosamelAppearMessage1stId,
                                         RosamelAppearMessage2ndId,
                                         RosamelAppearMessage3rdId,
                                         RosamelAppearMessage4thId,
                                         RosamelAppearMessage5thId,
                                         0,
                                         RosamelAppearMessage7thId,
                                         0,
                                         0,
                                         RosamelAppearMessage10thId};

template <size_t Size>
int AnyOf(const std::array<int, Size>& ids) {
    return ids[App::RandomValue::Range(0, static_cast<int>(Size))];
}

// The sign is tested first because cmp_less also holds for a negative count, which would then
// index the array. Such a count gets a random id.
template <size_t Size>
int InTurnThenAny(const std::array<int, Size>& ids, int count) {
    return count >= 0 && std::cmp_less(count, Size) ? ids[count] : AnyOf(ids);
}

template <size_t Size>
int ByTurn(const std::array<int, Size>& table, int turn) {
    return table[std::clamp<int>(turn, 0, Size - 1)];
}

} // namespace

// Turn 5 at level 25 gives 3 + 2 = 5 cells. The ceiling is 5 + 3 = 8, from turn 10 and level 30
// on.
int ChaseCells(int turnsOnBoard, int playerLevel) {
    static constexpr std::array Cells = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5};
    return ByTurn(Cells, turnsOnBoard) + std::clamp(playerLevel / 10, 0, 3);
}

// At turn 9 the price is 5, but 2 if the user made the contact.
int GetBadgeNumFromTurn(int turnsOnBoard, bool isTouchFromUser) {
    static constexpr std::array Cost = {1, 1, 1, 2, 2, 2, 3, 3, 3, 5};
    return isTouchFromUser ? std::min(ByTurn(Cost, turnsOnBoard), 2) : ByTurn(Cost, turnsOnBoard);
}

int SelectRosamelAppearMessageId(int appearCount) {
    if (appearCount < 0) return 0;
    if (std::cmp_less(appearCount, AppearMessageIds.size())) return AppearMessageIds[appearCount];
    // Count 10 talks, 11 and 12 are silent, 13 talks again.
    return appearCount % 3 == 1 ? AnyOf(RosamelAppearMessageOver10thIds) : 0;
}

int SelectRosamelReturnMessageId(int returnCount) {
    return InTurnThenAny(RosamelReturnMessageIds, returnCount);
}

int SelectRosamelBadgeMessageId(int badgeCount) {
    return InTurnThenAny(RosamelBadgeMessageIds, badgeCount);
}

int SelectRosamelFarAwayMessageId() {
    return AnyOf(RosamelReturnMessageFarAwayIds);
}

} // namespace RosamelRules
