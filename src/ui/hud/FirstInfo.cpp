#include "ui/hud/FirstInfo.h"

#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "ui/hud/HudTutorial.h"
#include "ui/hud/TalkCharacterManager.h"

namespace {

using namespace MenuDefs;

constexpr std::array<int, static_cast<size_t>(FirstInfoType::Num)> FirstLineIds{
    IdFirstInfoCorde,     IdFirstInfoShuffle,    IdFirstInfoLeveling,   IdFirstInfoCordeShop,  IdFirstInfoFriendTap,
    IdFirstInfoFriendMap, IdFirstInfoBluePanel,  IdFirstInfoRedPanel,   IdFirstInfoLuckyPanel, IdFirstInfoBoardShop,
    IdFirstInfoMultiDest, IdFirstInfoGlobalShop, IdFirstinfoRecycleShop};

} // namespace

void PlayFirstInfo(FirstInfoType type) {
    const auto& talk = TalkCharacterManager::Instance();
    if (!talk || talk->IsPlaying() || HudTutorial::IsUnfinished() || !MyProfile().IsFirstInfoStatus(type)) return;
    talk->StartRoutine(talk->PlayCharacterMessageFlow(FirstLineIds.at(static_cast<size_t>(type)), false));
    // Noted as soon as it starts, so that leaving in the middle of it does not bring it back.
    MyProfile().SetFirstInfoShown(type);
    MyData().SaveData();
}
