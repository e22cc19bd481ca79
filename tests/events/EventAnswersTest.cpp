#include "events/EventColoring.h"
#include "events/limited/LimitedEventCalls.h"
#include "events/limited/LimitedEventRankingWindow.h"
#include "events/login/LoginBonusCalls.h"
#include "tests/data/user/UserDataTest.h"

namespace {

using EventAnswersTest = UserDataTest;

NWLoginBonusCheck::LoginBonusPickups Banner(int id) {
    return {id, "/images/banners/pickup_daily.png"};
}

TEST_F(EventAnswersTest, ACheckStoresADueSheetOrOnlyBannersAndOtherwiseKeepsWhatItHad) {
    UserProfileData& profile = MyProfile();
    NetworkRequestLoginBonusCheck check;
    NWLoginBonusCheck::LoginBonusInfo sheet;
    sheet.login_bonus_id = 0; // The daily friend bonus counts as a due sheet.
    check.Perther({.LoginBonus = sheet, .Contents = {}, .Pickup = {Banner(2)}});
    EXPECT_TRUE(profile.m_IsLoginBonus);
    ASSERT_TRUE(profile.m_LoginBonusInfo);
    EXPECT_EQ(profile.m_LoginBonusPickups.size(), 1u);

    sheet.login_bonus_id = -1;
    check.Perther({.LoginBonus = sheet, .Contents = {}, .Pickup = {Banner(2), Banner(3)}});
    EXPECT_TRUE(profile.m_IsLoginBonus);
    EXPECT_FALSE(profile.m_LoginBonusInfo);
    EXPECT_EQ(profile.m_LoginBonusPickups.size(), 2u);

    check.Perther({});
    EXPECT_FALSE(profile.m_IsLoginBonus);
    EXPECT_EQ(profile.m_LoginBonusPickups.size(), 2u) << "kept for nobody, but not thrown away";
}

TEST_F(EventAnswersTest, TheEventsAnswerReplacesItsPointsAndNoEventKeepsThem) {
    NetworkRequestLimitedEventGet detail(1);
    MyItems().AddEventPointData(800001, 70);
    const NWLimitedEventGet::Response answer{
        .EventDetail = NWLimitedEventGet::EventDetailInfo{.event_detail_id = 0, .event_id = 800001}, .event_point = 30};
    detail.Perther(answer);
    const NWLimitedEventGet::Result read(answer);
    EXPECT_EQ(read.limited_event_id, 800001);
    EXPECT_EQ(read.limited_event_point, 30);
    EXPECT_TRUE(MyProfile().GetIsNowLimitedEventOpen());
    EXPECT_EQ(MyItems().GetEventPointData(800001)->Num, 30) << "the server's count, not a sum";

    // An answer that leaves the event out says nothing of it: the event stays open, and its missions with it.
    const auto withoutEvent = engine::FromJson<NWLimitedEventGet::Response>(R"({"Point": 99})");
    ASSERT_TRUE(withoutEvent);
    detail.Perther(*withoutEvent);
    EXPECT_TRUE(MyProfile().GetIsNowLimitedEventOpen()) << "an event left out of the answer";
    EXPECT_EQ(MyProfile().GetNowLimitedEventId(), 800001);
    EXPECT_EQ(MyItems().GetEventPointData(800001)->Num, 30);
    EXPECT_EQ(NWLimitedEventGet::Result(*withoutEvent).limited_event_id, 0) << "the window sees no running event";

    const auto noEvent =
        engine::FromJson<NWLimitedEventGet::Response>(R"({"EventDetail": {"event_id": 0}, "Point": 99})");
    ASSERT_TRUE(noEvent);
    detail.Perther(*noEvent);
    EXPECT_FALSE(MyProfile().GetIsNowLimitedEventOpen());
    EXPECT_EQ(MyItems().GetEventPointData(800001)->Num, 30);
}

// The event that an answer names ends with the period named, unless another of its own periods follows in which the
// player still takes part; its closed period need not come, since the next event may open at once. Where one follows,
// the board learns the end when it reads the event again.
TEST_F(EventAnswersTest, AnEventEndsWithItsPeriodOnlyWhereNoneOfItsOwnFollows) {
    using GameDefs::LimitedEventStatus;
    constexpr int Blossoms = 800001;
    constexpr int MoonViewing = 800002;
    // Row n is the detail id n; the moon-viewing festival's row stands between two of the blossom festival's.
    SetTable("limited_event_detail",
             std::vector<MasterData::MasterLimitedEventDetailData>{
                 {.LimitedEventId = Blossoms, .DetailSpan = 1, .EventStatus = LimitedEventStatus::Open},
                 {.LimitedEventId = MoonViewing, .DetailSpan = 1, .EventStatus = LimitedEventStatus::Open},
                 {.LimitedEventId = Blossoms, .DetailSpan = 2, .EventStatus = LimitedEventStatus::Close_Aggregate},
                 {.LimitedEventId = Blossoms, .DetailSpan = 3, .EventStatus = LimitedEventStatus::Close_Reward},
                 {.LimitedEventId = Blossoms, .DetailSpan = 4, .EventStatus = LimitedEventStatus::Close}});
    const struct {
        int detailId, eventId;
        bool goesOn;
    } cases[] = {{1, Blossoms, true},  {2, MoonViewing, false}, {3, Blossoms, true},
                 {4, Blossoms, false}, {5, Blossoms, false},    {9, Blossoms, false}};
    const engine::DateTime lastDayEnds(2025, 4, 16, 4);
    for (const auto& period : cases) {
        NetworkRequestLimitedEventGet detail(0);
        detail.Perther({.EventDetail = NWLimitedEventGet::EventDetailInfo{.event_detail_id = period.detailId,
                                                                          .event_id = period.eventId,
                                                                          .span_end_date = "2025-04-15"}});
        EXPECT_TRUE(MyProfile().IsNowLimitedEventRunning(lastDayEnds.AddHours(-1))) << period.detailId;
        EXPECT_EQ(MyProfile().IsNowLimitedEventRunning(lastDayEnds.AddHours(1)), period.goesOn) << period.detailId;
    }
}

TEST_F(EventAnswersTest, OnlyALastDayOfOneIsTheLast) {
    for (const auto [lastDay, isLast] : {std::pair{0, false}, {1, true}, {2, false}}) {
        const NWLoginBonusGet::Response answer{
            .LoginBonus = {}, .Contents = {}, .FriendBonus = {}, .last_day = lastDay};
        EXPECT_EQ(NWLoginBonusGet::Result(answer).is_last_date, isLast) << lastDay;
    }
}

TEST_F(EventAnswersTest, HtmlColoursReadInEachOfTheirFourLengths) {
    const struct {
        const char* text;
        std::optional<Color> color;
    } cases[] = {
        {"#f00", Color{1, 0, 0, 1}},
        {"#f008", Color{1, 0, 0, 0x88 / 255.0f}},
        {"#ff0000", Color{1, 0, 0, 1}},
        {"#ff000000", Color{1, 0, 0, 0}},
        {"", std::nullopt},
        {"ff0000", std::nullopt},
        {"#ff0000f", std::nullopt},
        {"#gg0000", std::nullopt},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(EventColoring::ParseHtmlColor(text), color) << text;
    }
}

LimitedEventRankingRewardScrollData Band(int first, int last) {
    NWEventRankingRewardListGet::RewardInfo info;
    info.start_rank = first;
    info.end_rank = last;
    return {info};
}

TEST_F(EventAnswersTest, ThePlacesToTheNextBandCountToTheEndOfTheBandRightAbove) {
    const std::vector bands = {Band(1, 10), Band(11, 50), Band(60, 99)};
    const struct {
        int rank;
        int places;
    } cases[] = {
        {15, 5}, {11, 1}, {50, 40}, // Below the first band.
        {3, 0},                     // In the best band.
        {70, 0},                    // The band above does not end right above this one.
        {55, 0}, {0, 0},            // In no band, or not ranked.
    };
    for (const auto& [rank, places] : cases) {
        EXPECT_EQ(LimitedEventRankingWindow::PlacesToNextBand(rank, bands), places) << rank;
    }
}

} // namespace
