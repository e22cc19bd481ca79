/*
 * Looks up the rank for a number of points and spells it out over a fixed row of icons, largest
 * worth first.
 */
#include "outfits/bonus/CordeRankDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeDressPointData.h"
#include "engine/scene/Describe.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(CordeRankDisplay, Component) {
    FIELD(OneRankIconName);
    FIELD(FiveRankIconName);
    FIELD(TenRankIconName);
    FIELD(m_IconList);
}

namespace {

struct RankIcon {
    int worth;
    const std::string& sprite;
};

} // namespace

/// Each icon takes the largest worth that the rank still holds.
void CordeRankDisplay::Setup(int points) {
    const auto* range = Master().GetMasterCordeDressPointRangeData(points);
    int rank = range ? range->Rank : 0;
    const RankIcon icons[] = {{10, TenRankIconName}, {5, FiveRankIconName}, {1, OneRankIconName}};
    // Rank 17 shows 10, 5, 1 and 1, and the icons after them are hidden. Points without a range
    // count as rank 0 and hide the whole row.
    for (const auto& icon : m_IconList) {
        icon->GetObject().SetActive(rank > 0);
        if (rank <= 0) continue;
        // Needs the kinds in falling order. The entry worth 1 ensures a match for any rank above
        // 0.
        const auto largest = std::ranges::find_if(icons, [rank](const RankIcon& kind) { return kind.worth <= rank; });
        icon->Apply(largest->sprite);
        rank -= largest->worth;
    }
}
