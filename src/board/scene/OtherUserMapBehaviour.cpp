#include "board/scene/OtherUserMapBehaviour.h"

#include "engine/scene/Describe.h"
#include "missions/MissionManager.h"
#include "ui/hud/FirstInfo.h"

namespace {

/// The campaign mission of a visit to a friend's map.
constexpr int VisitMissionId = 7000507;

} // namespace

DESCRIBE(OtherUserMapBehaviour, MenuBehaviour) {}

void OtherUserMapBehaviour::Open() {
    MenuBehaviour::Open();
    PlayFirstInfo(MenuDefs::FirstInfoType::FriendMap);
    if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(VisitMissionId, 1);
}
