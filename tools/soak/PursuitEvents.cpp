// What the soak's player does for the calls of the festivals, the races and the destinations while one is damaged.
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "server/core/Time.h"
#include "server/player/EventPoints.h"
#include "tools/rig/RaceCities.h"
#include "tools/rig/StandInTime.h"
#include "tools/soak/RouteDistances.h"
#include "tools/soak/Soak.h"

#include <algorithm>
#include <array>

namespace {

/// The days of the month of the ranking festival's periods, as its calendar sets them: open, then its prizes.
constexpr int FestivalOpens = 1;
constexpr int FestivalCloses = 20;
constexpr int FestivalPrizesBegin = 22;
constexpr int FestivalPrizesEnd = 27;
/// What a player who plays the festival gathers of its points in its first days, by its missions and decorations.
constexpr int FestivalPointsOfAFewDays = 600;
/// The hours into a festival's day at which the player comes back: the game's day turns at four in the morning.
constexpr double HoursIntoTheDay = 6;
/// The ranking's pages that the player leafs through at one look.
constexpr int RankingPagesLookedAt = 2;

constexpr std::array FestivalTops = {MenuDialogId::LimitedEventTop, MenuDialogId::LimitedEventTopForRanking,
                                     MenuDialogId::LimitedEventRanking, MenuDialogId::Decide};

/// The day of the month on the game's calendar.
int GameDayOfMonth(server::Time time) {
    return std::stoi(server::FormatTime(server::OnGameCalendar(time), "%d"));
}

/// The whole days from now to the first later one that is that day of its month.
int DaysUntilTheDay(server::Time now, int day) {
    constexpr int LongestMonth = 31;
    for (int days = 1; days <= LongestMonth; ++days) {
        if (GameDayOfMonth(now + days * server::Day) == day) return days;
    }
    return LongestMonth;
}

} // namespace

// The header's notice of the festival opens its top, or its ranking on the prize days, or says that it is totalled.
bool Soak::OpenTheFestival() {
    const auto notice = BoardPlay::IsWaitingForRoll() ? ReachOf("eventNotice").point : std::nullopt;
    if (!notice) return false;
    TapAt(*notice);
    for (float waited = 0; waited < DialogPatience; waited += HeadlessHost::FrameSeconds) {
        if (!IsTalking() && std::ranges::count(FestivalTops, ReadyDialog()) > 0) {
            Wait(TouchGuardSeconds);
            return ReadyDialog() != MenuDialogId::Decide;
        }
        if (IsTalking() && Time::FrameCount() % FramesBetweenKeys == 0) PressKey(Key::Back);
        Step();
    }
    return false;
}

void Soak::LookAtTheFestival() {
    if (OpenTheFestival()) {
        const MenuDialogId top = ReadyDialog();
        LookAtTheFestivalsRewards(top);
        LookAtTheFestivalsRanking(top);
    }
    CloseWhatIsOpen();
}

// The rewards for points, and beside them the rewards for ranks when the festival ranks.
void Soak::LookAtTheFestivalsRewards(MenuDialogId top) {
    const auto rewards = ReadyDialog() == top ? ReachOf("rewards").point : std::nullopt;
    if (!rewards) return;
    TapAt(*rewards);
    if (!ListenUntil(MenuDialogId::LimitedEventReward)) return;
    TapIfInReach("ランキングのごほうび", 1);
    Wait(1);
    TapIfInReach("MenuDialogLimitedEventReward/close", 1);
    ListenUntil(top);
}

// The ranking opens on the player's own page, which asks for none while he has no rank; he takes his prize when it is
// offered, then looks at the top of the ranking and leafs on.
void Soak::LookAtTheFestivalsRanking(MenuDialogId top) {
    if (ReadyDialog() != MenuDialogId::LimitedEventRanking) {
        const auto ranking = ReadyDialog() == top ? ReachOf("ranking").point : std::nullopt;
        if (!ranking) return;
        TapAt(*ranking);
        if (!ListenUntil(MenuDialogId::LimitedEventRanking)) return;
    }
    Wait(1);
    ReceiveTheFestivalsPrize();
    TapIfInReach("トップ", 1);
    Wait(1);
    for (int page = 0; page < RankingPagesLookedAt; ++page) {
        TapIfInReach("next", 1);
        Wait(1);
    }
}

bool Soak::ReceiveTheFestivalsPrize() {
    const auto receive = ReachOf("receive").point;
    if (!receive) return false;
    TapAt(*receive);
    Wait(TouchGuardSeconds);
    AnswerUntilBackAt(MenuDialogId::LimitedEventRanking);
    return true;
}

// Month after month: in the festival's open days he gathers its points, then he comes back on its first prize day,
// takes his prize, and waits for the next month's festival. The points that he would gather over those days by its
// missions and its decorations the stand-in gives him at once, before the client starts again; they are not what the
// damaged call is about.
void Soak::ComeBackForTheFestivalsPrize() {
    const int day = GameDayOfMonth(StandInNow(Server()));
    const bool isPrizeDay = day >= FestivalPrizesBegin && day <= FestivalPrizesEnd;
    if (isPrizeDay && OpenTheFestival() && ReadyDialog() == MenuDialogId::LimitedEventRanking) {
        Wait(1);
        ReceiveTheFestivalsPrize();
    }
    CloseWhatIsOpen();
    const bool isOpen = day >= FestivalOpens && day <= FestivalCloses;
    if (isOpen) {
        Server().EditAccount(m_Uiid, [](server::Player& player) {
            if (server::EventPointsOf(player, server::OpenEventId(player.game)) == 0)
                server::AddEventPoints(player, FestivalPointsOfAFewDays);
        });
    }
    ComeBackOnTheDay(isOpen ? FestivalPrizesBegin : FestivalOpens);
}

void Soak::ComeBackOnTheDay(int dayOfMonth) {
    const server::Time now = StandInNow(Server());
    const server::Time intoTheDay = server::OnGameCalendar(now) % server::Day;
    const double hours = DaysUntilTheDay(now, dayOfMonth) * 24.0 + HoursIntoTheDay - intoTheDay / 3600.0;
    ComeBackAfter(TimeSpan::FromHours(hours));
}

// While no race runs that he has not finished, he comes back for the next; the piece then stands a step before one
// of its cities, as after the walk towards it that an hour's race seldom leaves time for.
void Soak::ComeBackForARace() {
    if (IsRacing()) return;
    const auto away = TimeSpan::FromSeconds(static_cast<double>(UntilTheNextRace(Server())));
    ComeBackAfter(away, [this] { Server().EditAccount(m_Uiid, StandBeforeARacedCity); });
}

bool Soak::IsRacing() {
    return MyBoard().IsNowPlayableMultiDistination() && !MyBoard().GetActiveMultiDistinationCityID().empty();
}

// The lit panel nearest by road to one of the race's cities.
const GridPanel* Soak::PanelTowardsTheRace(const std::vector<GridPanel*>& panels) {
    const std::vector<int> cities = MyBoard().GetActiveMultiDistinationCityID();
    if (cities.empty()) return nullptr;
    const RouteDistances distances = RouteDistances::ToCities(cities);
    const auto nearness = [&distances](const GridPanel* panel) {
        return distances.From(panel->Cell()).value_or(std::numeric_limits<int>::max());
    };
    const auto nearest = std::ranges::min_element(panels, {}, nearness);
    return nearest == panels.end() || !distances.From((*nearest)->Cell()) ? nullptr : *nearest;
}

// The header's shuffle draws new destinations; each is shown in a window of its own, which the back key closes.
void Soak::ShuffleTheDestinations() {
    const auto shuffle = BoardPlay::IsWaitingForRoll() ? ReachOf("shuffle").point : std::nullopt;
    if (!shuffle) return;
    TapAt(*shuffle);
    if (ListenUntil(MenuDialogId::DistShuffle)) TapIfInReach("はい", 1);
    Wait(1);
    CloseWhatIsOpen();
}

// What the turns do not bring by themselves, in turn, so that an undamaged run makes each of those calls too.
void Soak::GoOnAnOuting() {
    constexpr int Kinds = 8;
    switch (m_Outings++ % Kinds) {
    // First, while a new player's first requests still wait for him.
    case 0: AskAStrangerAndThinkBetter(); break;
    case 1: AnswerFriendsWishes(); break;
    case 2: VisitAFriend(); break;
    case 3: LookAtTheFestival(); break;
    case 4: ShuffleTheDestinations(); break;
    case 5: ComeBackForARace(); break;
    case 6: ComeBackForTheFestivalsPrize(); break;
    // Last, as it leaves him a friend fewer to visit.
    default: EndAFriendship(); break;
    }
}
