// What the soak's player does with his friends, and the more while a call of theirs is damaged: their wishes, their
// maps, and the requests between him and other players.
#include "board/scene/GameSceneController.h"
#include "server/Feature.h"
#include "server/player/Neighbours.h"
#include "tools/rig/Pace.h"
#include "tools/soak/Soak.h"

namespace {

/// The friends that a player has made in his first week, by requests that they accepted.
constexpr size_t FriendsMade = 6;
/// A simulated friend answers a wish ten minutes after it was made.
constexpr double MinutesUntilWishesAreAnswered = 11;
/// The times that a button of the friend list is tapped at one look, at most: one for each friend.
constexpr int MostTapsOfAListButton = static_cast<int>(FriendsMade);
/// The times that a player who looks at his friends opens their list at one turn.
constexpr int LooksAtTheFriendList = 3;
/// Game seconds within which a friend's map has loaded, or the player's own again.
constexpr float VisitPatience = 30;

bool IsOnMap(bool isOwn) {
    const auto& board = GameSceneController::Instance();
    return board && board->IsLoaded() && board->IsNowMyMap() == isOwn;
}

} // namespace

// As a player who has made friends in his first days, by requests that they accepted: the stand-in makes him
// friends with some of its simulated players before the damage starts, with no wish between them yet. Those whose
// requests wait for him he approves himself.
void Soak::MakeFriends() {
    Server().EditAccount(m_Uiid, [](server::Player& player) {
        const auto& asking = player.State<server::Friendships>().received;
        size_t made = 0;
        for (const int id : server::SimulatedPlayers(player.game)) {
            server::Player* other = player.game.FindPlayer(id);
            if (made == FriendsMade || !other || asking.contains(id)) continue;
            server::BefriendBoth(player, *other);
            ++made;
        }
    });
}

// The list's first tab shows the friends, with a button for the wish between the player and each.
bool Soak::OpenTheFriendList() {
    const auto menu = BoardPlay::IsWaitingForRoll() ? ReachOf("メニュー").point : std::nullopt;
    if (!menu) return false;
    TapAt(*menu);
    Wait(TouchGuardSeconds);
    const auto friends = ReachOf("friends").point;
    if (!friends) return false;
    TapAt(*friends);
    return ListenUntil(MenuDialogId::FriendListFull);
}

// The dice that the friends sent come first, then their wishes, then the player's own, which use up the day's: he
// asks one friend, or each he may when that call is damaged. A friend who is asked makes no wish of his own. He takes
// one friend's dice at a look: the moves that they bring lift his above the full count, and more would only wait.
void Soak::AnswerFriendsWishes() {
    if (!OpenTheFriendList()) return;
    ApproveFriendRequests();
    int tapped = TapEveryListButton("サイコロを受け取る", 1);
    tapped += TapEveryListButton("おねだりに応える", MostTapsOfAListButton);
    tapped += TapEveryListButton("おねだりする", IsPursuing(Pursuit::Wish) ? MostTapsOfAListButton : 1);
    CloseWhatIsOpen();
    if (tapped == 0 && IsPursuing(Pursuit::Wish)) return ComeBackTheNextDay();
    SkipTime(TimeSpan::FromMinutes(MinutesUntilWishesAreAnswered));
}

// The friends who are not asked make a wish now and then, once a day: the player answers each, and comes back the
// next day.
void Soak::AnswerWishesEveryDay() {
    if (OpenTheFriendList()) {
        ApproveFriendRequests();
        TapEveryListButton("おねだりに応える", MostTapsOfAListButton);
    }
    CloseWhatIsOpen();
    ComeBackTheNextDay();
}

// The list a few times at every turn, its tabs too, with the requests that wait for him left waiting: they are rows
// of the list as well.
void Soak::LookAtTheFriendList() {
    for (int look = 0; look < LooksAtTheFriendList; ++look) {
        if (!OpenTheFriendList()) return;
        TapIfInReach("承認待ち", 1);
        Wait(1);
        CloseWhatIsOpen();
    }
}

// The requests that wait for the player, on the list's second tab, are approved: a new player has a few from the
// first. The first tab then shows his friends again. While the list's call is damaged, they wait, as rows of it.
void Soak::ApproveFriendRequests() {
    const auto requests = IsPursuing(Pursuit::FriendList) ? std::nullopt : ReachOf("承認待ち").point;
    if (!requests) return;
    TapAt(*requests);
    Wait(1);
    TapEveryListButton("承認", MostTapsOfAListButton);
    TapIfInReach("フレンド", 1);
    Wait(1);
}

// Each tap asks a question or tells what came of it: the player agrees, and reads on until the list is back. The
// dice that cannot be taken while the moves are full leave their button as it was.
int Soak::TapEveryListButton(std::string_view label, int most) {
    int tapped = 0;
    for (; tapped < most; ++tapped) {
        const auto button = ReadyDialog() == MenuDialogId::FriendListFull ? ReachOf(label).point : std::nullopt;
        if (!button) break;
        TapAt(*button);
        Wait(TouchGuardSeconds);
        AnswerUntilBackAt(MenuDialogId::FriendListFull);
    }
    return tapped;
}

void Soak::AnswerUntilBackAt(MenuDialogId id) {
    WaitUntil(
        "the window to come back",
        [this, id] {
            if (ReadyDialog() == id && !IsTalking()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers != 0) return false;
            for (const char* answer : {"はい", "OK", "ok", "yes", "close"}) {
                if (const auto point = ReachOf(answer).point) {
                    TapAt(*point);
                    break;
                }
            }
            return false;
        },
        StuckSeconds);
    Wait(TouchGuardSeconds);
}

// One friend at every turn, each in turn, from his profile in the friend list: his ripe balloons that are in view as
// the map opens are harvested, his map praised, and the player goes home.
void Soak::VisitAFriend() {
    const std::vector<std::string> names = FriendNames();
    if (names.empty() || !OpenTheFriendList()) return;
    const std::string& name = names[m_FriendsVisited++ % names.size()];
    const auto row = ReachOf(name).point;
    if (!row) return CloseWhatIsOpen();
    TapAt(*row);
    const auto visit = ListenUntil(MenuDialogId::Profile) ? ReachOf("マップへあそびに行く").point : std::nullopt;
    if (!visit) return CloseWhatIsOpen();
    TapAt(*visit);
    // A map that could not be read leaves the player at home, told so. The first visit has a word to say, which a
    // tap reads on.
    WaitUntil(
        "the friend's map",
        [this] {
            if (IsTalking() || ReadyDialog() == MenuDialogId::TalkCharacterDummy) {
                if (Time::FrameCount() % FramesBetweenAnswers == 0) TapAt(ScreenMiddle());
                return false;
            }
            return (IsOnMap(false) && ReadyDialog() == MenuDialogId::None) || ReadyDialog() == MenuDialogId::Decide;
        },
        VisitPatience);
    if (!IsOnMap(false)) return CloseWhatIsOpen();
    Wait(1);
    m_Decorator.Harvest();
    Wait(1);
    TapIfInReach("good", 1);
    GoHomeFromAVisit();
}

// The praise and the harvest may still have a word to say over the map, and the home button waits under it.
void Soak::GoHomeFromAVisit() {
    WaitUntil(
        "the way home",
        [this] {
            if (IsOnMap(true)) return true;
            if (Time::FrameCount() % FramesBetweenAnswers != 0) return false;
            if (const auto home = ReachOf("goHome").point) {
                TapAt(*home);
            } else {
                AnswerOffTheBoard();
            }
            return false;
        },
        VisitPatience);
    WaitForTurn();
}

// Strangers are searched by the ids that they gave the player, and asked to be friends from their profiles; one
// request is taken back on the list's tab of those sent before the stranger accepts it, and one request that waits
// for the player is refused. While those calls are damaged, he asks one stranger at every turn and takes back and
// refuses every request; otherwise he asks two and keeps one ask, which makes him a new friend a while later.
void Soak::AskAStrangerAndThinkBetter() {
    const bool isPursued = IsPursuing(Pursuit::FriendRequest);
    if (!OpenTheFriendList()) return;
    for (int ask = 0; ask < (isPursued ? 1 : 2); ++ask) {
        AskAStranger();
    }
    const int most = isPursued ? MostTapsOfAListButton : 1;
    TapIfInReach("申請中", 1);
    Wait(1);
    TapEveryListButton("取消", most);
    TapIfInReach("承認待ち", 1);
    Wait(1);
    TapEveryListButton("拒否", most);
    CloseWhatIsOpen();
}

void Soak::AskAStranger() {
    const std::string stranger = StrangersId();
    if (stranger.empty()) return;
    TapIfInReach("ID検索", 1);
    Wait(1);
    TypeIntoTheSearch(stranger);
    TapIfInReach("検索", 1);
    if (ListenUntil(MenuDialogId::Profile)) {
        TapIfInReach("statusButton", 1);
        Wait(TouchGuardSeconds);
        AnswerUntilBackAt(MenuDialogId::Profile);
        TapIfInReach("とじる", 1);
    }
    AnswerUntilBackAt(MenuDialogId::FriendListFull);
}

void Soak::TypeIntoTheSearch(const std::string& id) {
    constexpr int LongestId = 20;
    TapIfInReach("field", 1);
    for (int stroke = 0; stroke < LongestId; ++stroke) {
        PressKey(Key::Backspace);
    }
    Type(id);
    PressKey(Key::Enter);
}

// A friend's profile, from the list, ends the friendship.
void Soak::EndAFriendship() {
    const std::vector<std::string> names = FriendNames();
    if (names.empty() || !OpenTheFriendList()) return;
    const auto row = ReachOf(names.front()).point;
    if (row) {
        TapAt(*row);
        if (ListenUntil(MenuDialogId::Profile)) {
            TapIfInReach("statusButton", 1);
            Wait(TouchGuardSeconds);
            AnswerUntilBackAt(MenuDialogId::Profile);
        }
    }
    CloseWhatIsOpen();
}

// The display id of a simulated player who is neither the player's friend nor asked by him, as one who met him
// elsewhere would give it; empty when there is none.
std::string Soak::StrangersId() {
    std::string id;
    Server().EditAccount(m_Uiid, [&id](server::Player& player) {
        for (const int other : server::SimulatedPlayers(player.game)) {
            server::Player* stranger = player.game.FindPlayer(other);
            if (!stranger || server::RelationOf(player, other) != 0) continue;
            id = stranger->State<server::Profile>().displayId;
            return;
        }
    });
    return id;
}

// The names that the list shows, as the player knows his friends by them.
std::vector<std::string> Soak::FriendNames() {
    std::vector<std::string> names;
    Server().EditAccount(m_Uiid, [&names](server::Player& player) {
        for (const int id : player.State<server::Friendships>().friends) {
            if (server::Player* other = player.game.FindPlayer(id))
                names.push_back(other->State<server::Profile>().name);
        }
    });
    return names;
}
