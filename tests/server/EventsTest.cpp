/*
 * Covers login bonuses and the monthly festivals with their points, ranking, rewards, banners and
 * missions. The tests prepare the player through Edit, move the clock with Wait, and read the
 * result from the calls or from the player's state. The date decides nearly everything: the clock
 * starts at noon on the 15th, while the blossom festival is open, and the tests move it on to the
 * days of totalling, of prizes and of the moon festival, or into the next month. Waits add up, so
 * the date at a line is the sum of those before it.
 */
#include "server/player/Decorations.h"
#include "server/player/EventPoints.h"
#include "server/player/FriendBonus.h"
#include "server/player/LoginBonuses.h"
#include "server/player/Missions.h"
#include "server/player/Neighbours.h"
#include "tests/server/ServerTest.h"
#include "tests/support/BuiltContent.h"
#include "tests/support/TemporaryFolder.h"

namespace server {
namespace {

constexpr int BlossomFestival = 800'001;
constexpr int MoonFestival = 800'002;
// Starts again after its tenth day, where sheet 1 ends with its seventh.
constexpr int DailySheet = 2;
constexpr int FestivalSheet = 3;

class ServerLoginBonuses : public ServerTest {
protected:
    // Logs in first, so that the account is there for the calls and edits of each test.
    ServerLoginBonuses() { LogIn(); }

    // The sheet to be taken next; a negative id means that nothing is due.
    int DueSheet() { return Post("loginbonus/check")["LoginBonus"]["login_bonus_id"]; }

    /// Takes whatever is due until nothing is, and answers the sheets in the order taken.
    std::vector<int> TakeAll() {
        std::vector<int> taken;
        for (int sheet = DueSheet(); sheet >= 0; sheet = DueSheet()) {
            EXPECT_EQ(StatusOf("loginbonus/get", {{"login_bonus_id", sheet}}), 0);
            taken.push_back(sheet);
            // A server that went on offering a sheet already taken would otherwise keep this loop
            // running for ever.
            if (taken.size() > 10) break;
        }
        return taken;
    }
};

TEST_F(ServerLoginBonuses, TheCheckRunsDryOnceEachSheetIsTakenAndAgainTheNextDay) {
    EXPECT_EQ(TakeAll(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_NE(StatusOf("loginbonus/get", {{"login_bonus_id", 1}}), 0) << "a day is paid once";
    Wait(Day);
    EXPECT_EQ(TakeAll(), (std::vector<int>{1, 2, 3, 0}));
    // Two days of sheets make six presents, so the refused second take of sheet 1 put nothing into
    // the box.
    Edit([](Player& player) { EXPECT_EQ(player.State<PresentBox>().presents.size(), 6u); });
}

TEST_F(ServerLoginBonuses, ALoopingSheetStartsAfreshAfterItsTenthDayAndAFiniteOneEnds) {
    Edit([](Player& player) {
        auto& sheets = player.State<LoginBonusState>().sheets;
        // The first number counts the days already received, the second is the day of the last
        // receipt, where -1 leaves the sheet due today. With 9 received, the daily sheet pays its
        // day 10 next and then day 1.
        sheets[1] = {7, -1};
        sheets[DailySheet] = {9, -1};
    });
    EXPECT_EQ(DueSheet(), DailySheet) << "the first sheet has paid all its seven days";
    Json answer = Post("loginbonus/get", {{"login_bonus_id", DailySheet}});
    EXPECT_EQ(answer["Contents"][0]["login_day"], 10);
    EXPECT_EQ(answer["LastDay"], 0);
    Wait(Day);
    answer = Post("loginbonus/get", {{"login_bonus_id", DailySheet}});
    EXPECT_EQ(answer["Contents"][0]["login_day"], 1);
}

// The festival's sheet says "every month from the 1st to the 20th": each month's festival has a sheet of its own.
TEST_F(ServerLoginBonuses, AFestivalsSheetStartsAfreshWithEachMonthsFestival) {
    const auto festivalDay = [this] {
        return Post("loginbonus/get", {{"login_bonus_id", FestivalSheet}})["Contents"][0]["login_day"].get<int>();
    };
    EXPECT_EQ(festivalDay(), 1);
    Wait(Day);
    EXPECT_EQ(festivalDay(), 2);
    // Fifteen days from the 16th lead, in a month of thirty days, to the 1st of the next one.
    Wait(15 * Day);
    EXPECT_EQ(festivalDay(), 1) << "the first of the next month opens the next festival";
    Wait(Day);
    EXPECT_EQ(festivalDay(), 2);
}

TEST_F(ServerLoginBonuses, BannersShowOnceADayUntilRefusedForGood) {
    TakeAll();
    const Json banners = Post("loginbonus/check")["Pickup"];
    ASSERT_EQ(banners.size(), 3u);
    // The three banners are seen for today, and that of sheet 3 is refused for good, so the next
    // day brings back two, the second of them for sheet 4.
    Post("loginbonus/pickup/view", {{"login_bonus_ids", {2, 3, 4}}, {"not_view_ever", {3}}});
    EXPECT_TRUE(Post("loginbonus/check")["Pickup"].empty());
    Wait(Day);
    TakeAll();
    const Json again = Post("loginbonus/check")["Pickup"];
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]["login_bonus_id"], 4);
}

TEST_F(ServerLoginBonuses, TheFriendBonusPaysWhatOthersDidAndStartsAfresh) {
    Edit([](Player& player) {
        player.State<PresentBox>() = {};
        player.State<FriendBonusTally>() = {.goodCount = 3, .friendPoints = 40, .harvestCount = 1, .harvestCoins = 120};
        // Marks every sheet as received and then reopens sheet 0 alone, the one that pays the
        // friend bonus. The box is emptied above, so that the count below holds this payment
        // alone.
        MarkLoginBonusesReceivedToday(player);
        player.State<LoginBonusState>().sheets[0].lastDay = -1;
    });
    const Json bonus = Post("loginbonus/get", {{"login_bonus_id", 0}})["FriendBonus"];
    EXPECT_EQ(bonus["good_count"], 3);
    EXPECT_EQ(bonus["purrel_coins_num"], 120);
    Edit([](Player& player) {
        // One present for the friend points and one for the harvest coins. The tally is then back
        // at 0, so the same deeds cannot be paid again.
        EXPECT_EQ(player.State<PresentBox>().presents.size(), 2u);
        EXPECT_EQ(player.State<FriendBonusTally>().goodCount, 0);
    });
}

// The client shows the friend bonus of the last sheet that it receives, so every sheet of a day's login names the
// bonus that the first one paid, and pays it no second time.
TEST_F(ServerLoginBonuses, EverySheetOfADaysLoginNamesTheFriendBonusThatItPaidOnce) {
    Edit([](Player& player) {
        player.State<PresentBox>() = {};
        player.State<FriendBonusTally>() = {.goodCount = 3, .friendPoints = 40};
        MarkLoginBonusesReceivedToday(player);
        player.State<LoginBonusState>().sheets[0].lastDay = -1;
        player.State<LoginBonusState>().sheets[1].lastDay = -1;
    });
    const Json first = Post("loginbonus/get", {{"login_bonus_id", 0}})["FriendBonus"];
    // Paying the first sheet has already emptied the tally, so this answer has to come from what
    // was kept of that payment.
    const Json second = Post("loginbonus/get", {{"login_bonus_id", 1}})["FriendBonus"];
    EXPECT_EQ(first["good_count"], 3);
    EXPECT_EQ(second, first);
    Edit([](Player& player) {
        EXPECT_EQ(player.State<PresentBox>().presents.size(), 2u) << "the friend points once, and the sheet's own day";
    });
}

// Works on the festival calls for a player who has logged in. Points are given without naming a
// festival: they go to the one open at that moment and are lost when none is.
class ServerLimitedEvents : public ServerTest {
protected:
    ServerLimitedEvents() { LogIn(); }

    void GivePetals(int petals) {
        Edit([petals](Player& player) { AddEventPoints(player, petals); });
    }

    // Page -1 asks for the page on which the player stands.
    Json Page(int page) { return Post("event/rank", {{"event_id", BlossomFestival}, {"page", page}}); }

    /// The one banner of a place, or nothing when it has none or more.
    std::string BannerAt(int place) {
        const Json banners = Post("banner/get", {{"place_id", place}})["Banner"];
        return banners.size() == 1 ? banners[0]["image_path"].get<std::string>() : "";
    }
};

TEST_F(ServerLimitedEvents, PetalsAddUpAndRankThePlayerAmongTheOthers) {
    GivePetals(500);
    GivePetals(400);
    Json detail = Post("event/detail", {{"is_toppage", 1}});
    EXPECT_EQ(detail["EventDetail"]["event_id"], BlossomFestival);
    EXPECT_EQ(detail["EventDetail"]["event_detail_id"], 1) << "the 15th is within the open period";
    EXPECT_EQ(detail["Point"], 900);
    const int rank = detail["Rank"];
    EXPECT_GT(rank, 0);
    // Before is the rank shown at the last call for the top page, so the call with is_toppage 1
    // has to come first.
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 0}})["Before"], rank);

    const Json own = Page(-1);
    // A page holds ten ranks: rank 10 gives 9 / 10 + 1 = 1 and rank 11 gives 10 / 10 + 1 = 2.
    EXPECT_EQ(own["Page"], (rank - 1) / 10 + 1);
    bool isListed = false;
    for (const Json& row : own["List"])
        isListed = isListed || row["point"] == 900;
    EXPECT_TRUE(isListed);
    EXPECT_EQ(Page(99)["Page"], own["PageAll"]) << "a page past the end is the last";
    EXPECT_FALSE(own["IsReward"]);
}

TEST_F(ServerLimitedEvents, WithoutPetalsThePlayerIsNotRanked) {
    // Rank 0 stands for not being ranked, since real ranks begin at 1.
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 1}})["Rank"], 0);
    const Json list = Post("event/point_reward_list", {{"event_id", BlossomFestival}})["List"];
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0]["achieved"], 0);
}

TEST_F(ServerLimitedEvents, TheRankingRewardIsPaidOnceAndOnlyInItsPeriod) {
    GivePetals(900);
    EXPECT_NE(StatusOf("event/reward", {{"event_id", BlossomFestival}}), 0) << "the event still runs";
    // Leads to the 22nd, when the blossom festival has closed and gives its prizes.
    Wait(7 * Day);
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 1}})["EventDetail"]["event_detail_id"], 3);
    EXPECT_TRUE(Page(-1)["IsReward"]);
    // Empties the box after the wait, so that its size can be compared with the number of rewards
    // paid.
    Edit([](Player& player) { player.State<PresentBox>() = {}; });
    const Json paid = Post("event/reward", {{"event_id", BlossomFestival}})["Reward"];
    EXPECT_FALSE(paid.empty());
    EXPECT_NE(StatusOf("event/reward", {{"event_id", BlossomFestival}}), 0);
    EXPECT_FALSE(Page(-1)["IsReward"]);
    Edit([&](Player& player) { EXPECT_EQ(player.State<PresentBox>().presents.size(), paid.size()); });
}

/// What the present box holds of the festivals' point rewards, as [item id, count], oldest first.
std::vector<std::pair<int, int>> PointRewardsIn(Player& player) {
    constexpr int BlossomPointsText = 21;
    constexpr int MoonPointsText = 22;
    std::vector<std::pair<int, int>> sent;
    for (const Present& present : player.State<PresentBox>().presents) {
        // The box holds other presents too, such as those of the login sheets; the text id tells
        // the point rewards from them.
        if (present.textId == BlossomPointsText || present.textId == MoonPointsText)
            sent.emplace_back(present.reward.id, present.reward.count);
    }
    return sent;
}

// A point reward goes to the present box when the points reach it, whatever earned them, once in a festival's period:
// not again for a second login, a retried call or more points, and again in the next month's period.
TEST_F(ServerLimitedEvents, EachPointRewardIsSentOnceInAPeriodWhenThePointsReachIt) {
    using Sent = std::vector<std::pair<int, int>>;
    const auto pointRewards = [this] {
        Sent sent;
        Edit([&](Player& player) { sent = PointRewardsIn(player); });
        return sent;
    };
    GivePetals(45);
    EXPECT_EQ(pointRewards(), Sent{});
    GivePetals(5);
    EXPECT_EQ(pointRewards(), (Sent{{100001, 1000}})) << "50 petals reach the first reward";
    // Passes two thresholds in one step, and both rewards have to arrive, in the order of their
    // thresholds.
    GivePetals(160);
    const Sent upToTwoHundred = {{100001, 1000}, {100002, 20}, {100051, 1}};
    EXPECT_EQ(pointRewards(), upToTwoHundred) << "210 petals reach two more at once";
    LogIn();
    GivePetals(1);
    EXPECT_EQ(pointRewards(), upToTwoHundred) << "a second login and more petals, without a new threshold";

    int petalsPresent = 0;
    Edit([&](Player& player) {
        // Petals sent as a present: a reward that carries the festival's id adds its count to the
        // points when opened. The 211 so far and these 89 make 300, which reaches the next reward.
        SendPresent(player, {RewardType::Crystal, BlossomFestival, 89}, "", FestivalSheet);
        // Read directly after sending, so this is the id of the present just added.
        petalsPresent = player.State<PresentBox>().lastId;
    });
    // The action key marks the second call as a repeat of the first. Without that, the petals
    // might count twice, and the total below would not be 300.
    const Json open = {{"present_ids", {petalsPresent}}, {"action_key", "open-the-petals"}};
    EXPECT_EQ(Post("user/present/open", open)["Open"].size(), 1u);
    EXPECT_EQ(Post("user/present/open", open)["Open"].size(), 1u) << "the retried call is answered as before";
    Sent upToThreeHundred = upToTwoHundred;
    upToThreeHundred.emplace_back(70000002, 1);
    EXPECT_EQ(pointRewards(), upToThreeHundred) << "the petals of a present count, once";
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 1}})["Point"], 300);

    // The 28th, when the moon festival is open; its count starts at 0, and 30 points reach its
    // first reward.
    Wait(13 * Day);
    GivePetals(30);
    Sent withTheMoonFestivals = upToThreeHundred;
    withTheMoonFestivals.emplace_back(100001, 500);
    EXPECT_EQ(pointRewards(), withTheMoonFestivals) << "the moon-viewing festival pays its own";
    // The 1st of the next month. The blossom reward at 50 is due again, although the same player
    // received it on the 15th.
    Wait(3 * Day);
    GivePetals(50);
    withTheMoonFestivals.emplace_back(100001, 1000);
    EXPECT_EQ(pointRewards(), withTheMoonFestivals) << "next month's blossom festival pays again";
}

// A festival added to the content names the present text of its point rewards beside them; the list that the client
// reads does not carry it.
TEST_F(ServerLimitedEvents, AFestivalAddedToTheContentSendsItsPointRewardsWithItsOwnText) {
    constexpr int HarvestFestival = 800'003;
    constexpr int HarvestPointsText = 23;
    // Leaves one festival in the calendar, open from the 1st to the 31st, so the date of the clock
    // does not matter here.
    ReplaceTable("event_calendar", R"([{"Id": 1, "event_id": 800003, "from_day": 1, "to_day": 31}])");
    ReplaceTable("event_point_rewards", R"([{"event_id": 800003, "mission_id": 0, "target_value": 10,
        "reward_type1": 1, "reward_id1": 100001, "reward_value1": 300, "present_text_id": 23}])");
    Edit([&](Player& player) {
        player.State<PresentBox>() = {};
        // Exactly the target value: a reward is due when the points reach it, not only when they
        // pass it.
        AddEventPoints(player, 10);
        const std::vector<Present>& presents = player.State<PresentBox>().presents;
        ASSERT_EQ(presents.size(), 1u);
        EXPECT_EQ(presents[0].textId, HarvestPointsText);
        EXPECT_EQ(presents[0].reward.count, 300);
    });
    const Json list = Post("event/point_reward_list", {{"event_id", HarvestFestival}})["List"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].contains("present_text_id"));
}

// The rig's clock stands on the 15th of a month of thirty days.
TEST_F(ServerLimitedEvents, AtTheMonthsEndTheMoonFestivalRunsWithItsBannersAndOnTheFirstTheBlossomsComeBack) {
    // Leads to the 29th, within the moon festival.
    Wait(14 * Day);
    Json detail = Post("event/detail", {{"is_toppage", 1}});
    EXPECT_EQ(detail["EventDetail"]["event_id"], MoonFestival);
    EXPECT_EQ(detail["EventDetail"]["event_detail_id"], 5);
    EXPECT_EQ(BannerAt(3), "/images/banners/moon_banner.png");
    EXPECT_EQ(BannerAt(4), "/images/banners/moon_home.png");
    EXPECT_EQ(BannerAt(10), "/images/banners/moon_top.png");
    GivePetals(50);
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 1}})["Point"], 50) << "the points go to the open event";
    EXPECT_EQ(Post("event/point_reward_list", {{"event_id", MoonFestival}})["List"][0]["achieved"], 1);

    // From the 29th past the 30th to the 1st of the next month.
    Wait(2 * Day);
    GivePetals(30);
    detail = Post("event/detail", {{"is_toppage", 1}});
    EXPECT_EQ(detail["EventDetail"]["event_detail_id"], 1) << "the blossom festival comes back on the first";
    EXPECT_EQ(detail["Point"], 30) << "only the petals of the open festival count";
    EXPECT_EQ(BannerAt(10), "/images/banners/event_top.png");
}

// The calendar's days are the game's, which begin at four: the client reads the festival again where its day turns.
TEST_F(ServerLimitedEvents, TheFestivalsTurnAtFourInTheMorningAndTheirDecorationsFollow) {
    constexpr int MoonReeds = 70'000'003;
    constexpr int Coins = 100'001;
    struct Moment {
        // Counted from the moment before, not from the start. From noon on the 15th, 12 days, 15
        // hours and 59 minutes give 03:59 on the 28th, and one minute more gives 04:00; three days
        // less a minute then give 03:59 on the 1st, and the last minute 04:00.
        Time wait;
        int detailId;
        int reedsYield;
    };
    // The 28th at 03:59 is still the 27th's prize-giving; the 1st at 03:59 still the moon-viewing festival's last day.
    for (const Moment moment : {Moment{12 * Day + 15 * Hour + 59 * Minute, 3, Coins}, Moment{Minute, 5, MoonFestival},
                                Moment{3 * Day - Minute, 5, MoonFestival}, Moment{Minute, 1, Coins}}) {
        Wait(moment.wait);
        const Json detail = Post("event/detail", {{"is_toppage", 0}})["EventDetail"];
        SCOPED_TRACE(detail.dump());
        EXPECT_EQ(detail["event_detail_id"], moment.detailId);
        Edit([&](Player& player) {
            // Made up for the question and not stored with the player. A harvest one day back
            // leaves the decoration ripe, so the item it yields depends on the festival alone.
            const Decoration reeds{.masterId = MoonReeds, .harvestedAt = player.game.now - Day};
            EXPECT_EQ(RipeYield(player.game, reeds).item, moment.reedsYield);
        });
    }
}

// Each month's festival starts afresh: the player's points, the rank shown last, and the other travellers' points.
TEST_F(ServerLimitedEvents, ANewMonthsFestivalStartsFromNothing) {
    GivePetals(900);
    EXPECT_GT(Post("event/detail", {{"is_toppage", 1}})["Rank"], 0);
    // The 28th: the 50 points go to the moon festival and do not join the 900 petals.
    Wait(13 * Day);
    GivePetals(50);
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 1}})["Point"], 50) << "the dumplings of the moon-viewing festival";

    // From noon on the 28th to 04:02 on the 1st, two minutes after the new blossom festival has
    // begun.
    Wait(2 * Day + 16 * Hour + 2 * Minute);
    const Json detail = Post("event/detail", {{"is_toppage", 1}});
    EXPECT_EQ(detail["EventDetail"]["event_id"], BlossomFestival);
    EXPECT_EQ(detail["Point"], 0) << "last month's petals count on";
    EXPECT_EQ(detail["Before"], 0) << "a rank shown in another month or festival";
    EXPECT_EQ(Post("event/point_reward_list", {{"event_id", BlossomFestival}})["List"][0]["achieved"], 0);
    EXPECT_TRUE(Page(1)["List"].empty()) << "travellers with petals two minutes into the festival";

    // The next readings are taken at 04:02 on the 11th, the 20th, the 21st and the 22nd. The
    // festival closes at 04:00 on the 21st, so the last two must agree, while the 20th must lie
    // above the 11th.
    Wait(10 * Day);
    const Json halfway = Page(1)["List"];
    ASSERT_FALSE(halfway.empty());
    const int most = halfway[0]["point"];
    Wait(9 * Day);
    EXPECT_GT(Page(1)["List"][0]["point"].get<int>(), most) << "the travellers gather petals while it is open";
    Wait(Day);
    const Json closing = Page(1)["List"][0]["point"];
    Wait(Day);
    EXPECT_EQ(Page(1)["List"][0]["point"], closing) << "and no more once it has closed";
}

// The client shows only the running festival's missions, so leaving the event tab marks only those as seen: the other
// festival's keep their marks for the day the player sees them.
TEST_F(ServerLimitedEvents, LeavingTheEventTabKeepsTheMarksOfTheOtherFestivalsMissions) {
    constexpr int FiftyPetals = 7'400'001;
    constexpr int ThirtyDumplings = 7'401'001;
    // Both missions are registered while the blossom festival is open, so both carry the mark for
    // new ones, though the client shows only the first.
    for (const int id : {FiftyPetals, ThirtyDumplings})
        Post("mission/register", {{"mission_id", id}, {"base_value", 0}});
    const auto isMarkedNew = [this](int id) {
        bool isNew = false;
        Edit([&](Player& player) { isNew = player.State<Missions>().held.at(id).indicate_new == 1; });
        return isNew;
    };
    const Json leavingTheEventTab = {{"category", "3"}};

    Post("mission/categoryreset", leavingTheEventTab);
    EXPECT_FALSE(isMarkedNew(FiftyPetals));
    EXPECT_TRUE(isMarkedNew(ThirtyDumplings)) << "the moon-viewing festival's mission was not shown";
    // Cleared before its festival closed, it is shown until its reward is received.
    Edit([&](Player& player) { player.State<Missions>().held.at(ThirtyDumplings).achieved = 1; });
    Post("mission/categoryreset", leavingTheEventTab);
    EXPECT_FALSE(isMarkedNew(ThirtyDumplings));
    // Puts the mission back as it was, not achieved and marked as new, so that the last step
    // depends on the date alone.
    Edit([&](Player& player) {
        Mission& dumplings = player.State<Missions>().held.at(ThirtyDumplings);
        dumplings = {.mission_id = ThirtyDumplings, .indicate_new = 1};
    });

    // The 29th: the moon festival is open, so its mission is shown and loses its mark without
    // having been achieved.
    Wait(14 * Day);
    Post("mission/categoryreset", leavingTheEventTab);
    EXPECT_FALSE(isMarkedNew(ThirtyDumplings));
}

// Its sheet, its banners and its points belong to the open festival; the notice says what the festival is doing.
TEST_F(ServerLimitedEvents, OnlyTheOpenFestivalOffersItsSheetAndBannerAndEarnsPoints) {
    // Sets the same start for each question: other sheets received, the festival's sheet due
    // again, and no banner seen today. Otherwise an earlier answer could hide the sheet or its
    // banner. It is true only if both are offered.
    const auto offersTheSheet = [this] {
        Edit([](Player& player) {
            MarkLoginBonusesReceivedToday(player);
            auto& state = player.State<LoginBonusState>();
            state.sheets[FestivalSheet].lastDay = -1;
            state.pickupSeenOn.clear();
        });
        const Json check = Post("loginbonus/check");
        bool isPickedUp = false;
        for (const Json& banner : check["Pickup"])
            isPickedUp = isPickedUp || banner["login_bonus_id"] == FestivalSheet;
        return check["LoginBonus"]["login_bonus_id"] == FestivalSheet && isPickedUp;
    };
    EXPECT_TRUE(offersTheSheet());
    EXPECT_EQ(BannerAt(4), "/images/banners/event_home.png");

    // The 21st, the day after the festival's last open day; one day later its prizes are given.
    Wait(6 * Day);
    EXPECT_EQ(BannerAt(4), "/images/banners/event_home_totalling.png") << "the totalling day invites a look at results";
    Wait(Day);
    EXPECT_FALSE(offersTheSheet()) << "its prizes are being given";
    // The lambda is already false when one of the two is missing, so this shows that the sheet
    // itself cannot be taken either.
    EXPECT_NE(StatusOf("loginbonus/get", {{"login_bonus_id", FestivalSheet}}), 0);
    EXPECT_EQ(BannerAt(4), "/images/banners/event_home_results.png");
    // No festival is open on this day, so the points are dropped and not saved for the next one.
    GivePetals(50);
    EXPECT_EQ(Post("event/detail", {{"is_toppage", 0}})["Point"], 0);
}

// What was paid is stored with the account, so a server that starts again knows it.
TEST(ServerPointRewards, AReachedRewardIsNotSentAgainAfterARestart) {
    constexpr Time MidApril = 1'744'718'400;
    // Outlives the servers below, which pass the account on to each other through this folder
    // alone.
    TemporaryFolder folder;
    const auto petalsAfterAStart = [&](int petals) {
        // Lives until the end of this call, so each call of the lambda is a start of its own on
        // the same data.
        Server server({.content = BuiltContentFolder(), .dataFolder = folder.Path()});
        // The same time at each start keeps the three within one period of the festival, where a
        // reward is due once.
        server.SetTime(MidApril);
        std::vector<std::pair<int, int>> sent;
        server.EditAccount("device", [&](Player& player) {
            AddEventPoints(player, petals);
            sent = PointRewardsIn(player);
        });
        return sent.size();
    };
    EXPECT_EQ(petalsAfterAStart(60), 1u);
    EXPECT_EQ(petalsAfterAStart(10), 1u) << "the reward at 50 petals was sent again";
    // The points are kept too: 60, 10 and 30 make 100, enough for the second reward, which 30 on
    // their own would not reach.
    EXPECT_EQ(petalsAfterAStart(30), 2u);
}

} // namespace
} // namespace server
