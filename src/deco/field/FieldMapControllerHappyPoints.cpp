/*
 * Sums the happy points of the decorations in the played world, in total and by region, and on the
 * player's own map stores them and derives the apple limit.
 */
#include "board/scene/map/FieldMapController.h"

#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoPartsUtility.h"

std::vector<int> FieldMapController::CalculateHappypoint() {
    std::vector<int> points(MyProfile().m_HappyPoint.size());
    const auto visited = m_IsFriendMap ? OtherUserDataManager::Instance()->GetUserData(m_TargetUserId) : nullptr;
    const DecopartsOwner* owner = m_IsFriendMap ? static_cast<DecopartsOwner*>(visited.get()) : &MyItems();
    if (!owner) return points;

    int extraApples = 0;
    for (const auto& deco : owner->GetDecopartsDataListWorldID(MyProfile().m_PlayWorld)) {
        const int value = DecoPartsUtility::GetHappyPointValue(deco->MasterData(), deco->Level);
        const DecoMappingInfo* cell = GetDecoMapping(deco->Position.x, deco->Position.y);
        // The anchor cell alone decides the region, even for a footprint that crosses into
        // another. Slot 0 is the total, so a value of 30 in region 2 adds 30 to slots 0 and 2, and
        // without a region to slot 0 alone.
        const int region = cell && cell->index >= 0 ? static_cast<int>(m_Entry.FieldDatas[cell->index].Region) : 0;
        points[0] += value;
        if (region > 0) points.at(region) += value;
        if (deco->MasterData()) extraApples += deco->MasterData()->AppleLimitAdd;
    }
    // A visit must stop here, or the friend's points would overwrite the player's own.
    if (m_IsFriendMap) return points;

    std::ranges::copy(points, MyProfile().m_HappyPoint.begin());
    const auto* rank = Master().GetMasterHappyPointData(points[0]);
    // A rank limit of 50 with decorations that add 5 gives 55; without a rank the old limit stays.
    if (rank) MyProfile().m_MaxApple = rank->AppleMax + extraApples;
    return points;
}
