/*
 * Takes the player through one advert: the offer, the video, the claim and the message about the
 * bonus. PlayAdsense starts AdPlay, which awaits Watch and, only if that answers true, Claim.
 * Watch and MovieRewardCallback share two fields: the map id, which is not 0 while a video is
 * awaited, and the flag that the bonus was earned.
 */
#include "app/adverts/AdControlUtility.h"

#include "app/adverts/AdCalls.h"
#include "app/platform/PackageInfo.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "engine/device/UsageEvents.h"
#include "foundation/sound/SoundManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

namespace {

using TextId = MasterTextHomeDefine::ID;

constexpr float MusicFadeOutSeconds = 0.2f;
constexpr float MusicFadeInSeconds = 0.5f;

std::string BonusMessage(int textId, int category, int itemId, int count) {
    const std::string name = MenuUtility::GetRewardItemName(static_cast<GameDefs::RewardItemType>(category), itemId);
    // Three of an item named Apple are put into the text as "Apple( x3 )".
    return Format(HomeText(textId), fmt::format("{}( x{} )", name, count));
}

Routine Claim(std::shared_ptr<UserAdStatusData> spot) {
    const auto answer = co_await Call<NetworkRequestAdGet>(spot->CmId);
    // After a failed call the spot stays playable and the map keeps showing it.
    if (!answer) co_return;
    // NetworkRequestAdGet books the bonus in the player's data, so only the spot's state and the
    // display are brought up to date here. The map and the menu may be absent.
    spot->IsPlayable = false;
    if (const auto map = FieldMapController::Instance()) map->ChangeAd(spot->MapId, false);
    if (const auto hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
    if (answer.ad_bonus_contents.empty()) co_return;
    const AdBonusContents& bonus = answer.ad_bonus_contents.front();
    co_await ShowMessage(HomeText(TextId::AD_TITLE),
                         BonusMessage(TextId::AD_MOVIE_WATCH_FINISH, bonus.category, bonus.item_id, bonus.count));
}

} // namespace

void AdControlUtility::OnStarted() {
    Service<AttributionService>().Send("start", {{"package", PackageInfo::bundleId}});
}

bool AdControlUtility::IsStandby() {
    const RewardVideo* videos = FindService<RewardVideo>();
    return videos && videos->IsPrepared();
}

bool AdControlUtility::IsPlayable(int mapId) {
    const auto spot = MyBoard().GetAdStatus(mapId);
    return IsStandby() && (!spot || spot->IsPlayable);
}

bool AdControlUtility::IsFinish(int mapId) {
    const auto spot = MyBoard().GetAdStatus(mapId);
    return !spot || !spot->IsPlayable;
}

bool AdControlUtility::PlayAdsense(int mapId) {
    if (m_NowPlayMapId != 0) return false;
    // A cell without a record starts nothing, yet the answer is still true.
    if (const auto spot = MyBoard().GetAdStatus(mapId)) StartRoutine(AdPlay(spot));
    return true;
}

void AdControlUtility::MovieRewardCallback(RewardVideo::Status status) {
    using enum RewardVideo::Status;
    if (status == Prepared || status == Started) return;
    // Only Finished earns the bonus, but each status other than Prepared and Started ends the wait
    // in Watch. The flag is set before the id is cleared, because the test needs the id and Watch
    // reads the flag once the id is 0.
    if (status == Finished && m_NowPlayMapId != 0) m_AddBonus = true;
    m_NowPlayMapId = 0;
}

Routine AdControlUtility::AdPlay(std::shared_ptr<UserAdStatusData> spot) {
    // Held until the routine ends, so input stays locked through the dialogs, the video and the
    // claim.
    const Guard lock = GameMenuController::Instance()->LockInput();
    const std::string title = HomeText(TextId::AD_TITLE);
    if (!IsStandby() || !spot->IsPlayable) {
        co_await ShowMessage(title, HomeText(TextId::AD_MOVIE_CLOSED));
        co_return;
    }
    const std::string offer =
        BonusMessage(TextId::AD_MOVIE_WATCH_CONFILM, spot->BonusCategory, spot->BonusItemId, spot->BonusCount);
    if (!co_await AskYesNo(title, offer)) co_return;
    if (co_await Watch(spot->MapId)) co_await Claim(spot);
}

RoutineOf<bool> AdControlUtility::Watch(int mapId) {
    // Both fields are set before Play, so that even a callback during that call finds them ready.
    // The map id must not be 0, or the wait would end at once without a bonus.
    m_AddBonus = false;
    m_NowPlayMapId = mapId;
    const auto sound = SoundControl::SoundManager::Instance();
    if (sound) sound->BgmFadeOut(MusicFadeOutSeconds, false);
    // Lets the music fade out fully before the video starts.
    co_await Seconds(MusicFadeOutSeconds);
    Service<RewardVideo>().Play({this, &AdControlUtility::MovieRewardCallback});
    co_await Until([this] { return m_NowPlayMapId == 0; });
    if (sound) sound->FadeIn(SoundControl::Category::BGM, MusicFadeInSeconds, 0);
    co_return m_AddBonus;
}
