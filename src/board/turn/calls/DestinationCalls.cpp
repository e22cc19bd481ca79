/*
 * Builds the shuffle calls and handles their answers: a shuffle's answer only triggers an
 * analytics event, while the list of open areas is written to the board.
 */
#include "board/turn/calls/DestinationCalls.h"

#include "app/platform/Analytics.h"
#include "data/user/UserBoardData.h"

namespace {

void ReportShuffle(bool useDiamond) {
    Analytics::CustomEvent("UseCityShuffle", {{"UseDiamond", useDiamond ? 1 : 0}});
}

} // namespace

NetworkRequestDistinationShuffle2::NetworkRequestDistinationShuffle2(int targetRegion, bool useDiamond)
    : NetworkRequest(targetRegion), m_UseDiamond(useDiamond) {
    m_IsResendable = false;
}

void NetworkRequestDistinationShuffle2::Perther(const Response&) {
    ReportShuffle(m_UseDiamond);
}

NetworkRequestDistinationShuffle::NetworkRequestDistinationShuffle(std::vector<int> oldMapId, std::vector<int> newMapId,
                                                                   bool useDiamond)
    : NetworkRequest(std::move(newMapId), std::move(oldMapId)), m_UseDiamond(useDiamond) {}

void NetworkRequestDistinationShuffle::Perther(const Response&) {
    ReportShuffle(m_UseDiamond);
}

void NetworkRequestAreaOpenList::Perther(const Response& answer) {
    for (const auto& world : answer.AreaOpenList) {
        // AreaOpenLvSet is given no world, so the row's world has to be set just before it.
        MyBoard().WorldSet(world.world_id);
        MyBoard().AreaOpenLvSet(world.area_no);
    }
}
