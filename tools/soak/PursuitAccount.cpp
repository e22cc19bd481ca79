// The pursuits of the account: the player's name and message in his profile, the breakdown of his diamonds, the
// bonus of an advert on his map, and his birth month in the currency shop.
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Screen.h"
#include "net/NetworkManager.h"
#include "tools/soak/Soak.h"

#include <fmt/format.h>

namespace {

/// Keys pressed to empty a field of the profile, more than its longest text.
constexpr int StrokesToEmptyAField = 40;
/// Game seconds within which an advert has played to its end and its bonus is claimed.
constexpr float AdvertPatience = 30;
/// Game seconds within which the camera has moved to an advert's spot.
constexpr float CameraSeconds = 1;
/// The oldest and the newest birth years that the question offers.
constexpr int OldestBirthYear = 1916;
constexpr int NewestBirthYear = 2015;

/// An advert spot of the player's map that has not given its bonus today.
std::shared_ptr<UserAdStatusData> PlayableAdvertSpot() {
    for (const std::shared_ptr<UserAdStatusData>& spot : MyBoard().AdStatusDatas) {
        if (spot && spot->IsPlayable) return spot;
    }
    return nullptr;
}

bool IsCalling() {
    return NetworkManager::Instance()->IsBusy();
}

} // namespace

// A new name each time, so that the server always has one to change to.
void Soak::RenameOneself() {
    if (!OpenOwnProfile()) return;
    EditProfileField("rename", fmt::format("Traveller{}", TimesPursued(Pursuit::Rename) % 100));
}

void Soak::WriteANewMessage() {
    if (!OpenOwnProfile()) return;
    EditProfileField("remessage", fmt::format("Off to the next town, day {}", TimesPursued(Pursuit::Message)));
}

// The other menu asks the server for the breakdown before its window opens.
void Soak::LookAtTheDiamondsBreakdown() {
    if (!OpenFromTheMenu("others", MenuDialogId::OtherTop)) return;
    if (!TapAndListen("diamonds", MenuDialogId::DiamondDetail)) return;
    Wait(1);
    TapIfInReach("done", 1);
}

// A spot is touched on the cell behind the one that its monitor stands on; the advert plays to its end, and the bonus
// it gave is shown. Each spot gives once a day: when none is left, the player comes back the next day.
void Soak::WatchAnAdvert() {
    const std::shared_ptr<UserAdStatusData> spot = PlayableAdvertSpot();
    if (!spot) return ComeBackTheNextDay();
    if (!BoardPlay::IsWaitingForRoll()) return;
    const Vec2 place = FieldMapController::Instance()->GetWorldPosition(spot->MapId / 1000 - 1, spot->MapId % 1000 + 1);
    GameCameraController::Instance()->GotoTarget(place.x, place.y, 0, CameraSeconds / 2);
    Wait(CameraSeconds);
    TapAt(Service<Screen>().Size() * 0.5f);
    if (!ListenUntil(MenuDialogId::YesNo) || !TapIfInReach("はい", 1)) return;
    const auto isClaimed = [this, spot] {
        return (!spot->IsPlayable || ReadyDialog() == MenuDialogId::Decide) && !IsCalling();
    };
    if (!AwaitQuietly(isClaimed, AdvertPatience)) return;
    TapOnUntil({"OK"}, [this] { return ReadyDialog() == MenuDialogId::None; });
}

// The diamonds' tab asks for the birth month of a player who has not given it; it is given once an account. The
// oldest year that the question's list shows without a scroll is chosen.
void Soak::GiveTheBirthMonth() {
    if (MyProfile().IsRegistedUserBirth()) return;
    if (!OpenFromTheBoard("shopLink", MenuDialogId::GameMoneyShopAll)) return;
    Wait(1);
    if (!TapIfInReach("gem", 1) || !ListenUntil(MenuDialogId::BirthInput)) return;
    TapIfInReach("year", 1);
    Wait(TouchGuardSeconds);
    for (int year = OldestBirthYear; year <= NewestBirthYear; ++year) {
        if (TapIfInReach(std::to_string(year), 1)) break;
    }
    Wait(TouchGuardSeconds);
    TapIfInReach("month", 1);
    Wait(TouchGuardSeconds);
    TapIfInReach("1", 1);
    Wait(TouchGuardSeconds);
    if (TapIfInReach("register", 1)) AnswerBackTo(MenuDialogId::GameMoneyShopAll, {"はい", "OK"});
}

// The player's own profile opens from his picture in the status bar.
bool Soak::OpenOwnProfile() {
    return OpenFromTheBoard("player", MenuDialogId::Profile);
}

// The field's button makes it editable; what it held is taken away key by key, the new text typed, and the edit
// ended by the enter key, which sends it. The window stays until its calls are answered.
void Soak::EditProfileField(std::string_view button, const std::string& text) {
    if (!TapIfInReach(button, 1)) return;
    Step();
    for (int stroke = 0; stroke < StrokesToEmptyAField; ++stroke) {
        PressKey(Key::Backspace);
    }
    Type(text);
    PressKey(Key::Enter);
    Wait(TouchGuardSeconds);
    AwaitQuietly([] { return !IsCalling(); }, DialogPatience);
}
