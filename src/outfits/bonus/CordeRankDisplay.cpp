#include "outfits/bonus/CordeRankDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeDressPointData.h"
#include "engine/scene/Describe.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(CordeRankDisplay, Component) {
    FIELD(m_IconList);
}

namespace {

struct RankIcon {
    int worth;
    const char* sprite;
};

constexpr RankIcon RankIcons[] = {{10, "Icon_corderank03"}, {5, "Icon_corderank02"}, {1, "Icon_corderank01"}};

} // namespace

void CordeRankDisplay::Setup(int points) {
    const auto* range = Master().GetMasterCordeDressPointRangeData(points);
    int rank = range ? range->Rank : 0;
    for (const auto& icon : m_IconList) {
        icon->GetObject().SetActive(rank > 0);
        if (rank <= 0) continue;
        const auto largest = std::ranges::find_if(RankIcons, [rank](RankIcon kind) { return kind.worth <= rank; });
        icon->Apply(largest->sprite);
        rank -= largest->worth;
    }
}
