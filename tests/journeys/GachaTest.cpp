#include "board/scene/GameSceneController.h"
#include "board/turn/dice/DiceShotManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "server/player/Decorations.h"
#include "shops/gacha/GachaFullWindow.h"
#include "shops/gacha/list/GachaBuyButton.h"
#include "shops/gacha/scene/GachaPhaseParts.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/ChangedAnswer.h"
#include "tools/rig/Targets.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/widgets/MultiButton.h"

#include <set>

namespace {

using server::RewardType;
using Phase = GachaPartsDefs::GachaState;

constexpr int SinglePrice = 50;

constexpr int FrameLimit = 900;
/// Left of the gacha list's cards, in pixels from the top left.
constexpr std::pair BackdropPoint{40, 400};
/// In levels of 0 to 255.
constexpr float BlendSlack = 12;

Vec3 ColourAt(const Bitmap& screen, std::pair<int, int> point) {
    const Pixel pixel = screen.At(point.first, point.second);
    return {pixel.r, pixel.g, pixel.b};
}

/// How far `colour` lies from every blend of `from` and `to`.
float DistanceFromBlends(Vec3 colour, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length = glm::dot(way, way);
    const float share = length > 0 ? std::clamp(glm::dot(colour - from, way) / length, 0.0f, 1.0f) : 0.0f;
    return glm::length(colour - (from + share * way));
}

class GachaJourney : public BoardJourney {
protected:
    void StartWith(int gems, int tickets) {
        StartTurns([gems, tickets](server::Player& player) {
            player.State<server::Wallet>().gems = gems;
            player.State<server::Wallet>().gachaTickets = tickets;
            player.State<server::Wallet>().friendPoints = 300;
        });
    }

    void OpenList() {
        Tap("gachaLink");
        WaitForDialog(MenuDialogId::GachaFull);
        WaitUntil("the lineup", [this] { return CallCount("gacha/list") > 0 && IsTextShown("中身を見る"); });
        Wait(0.5f);
    }

    /// The currency icon of a buy button of the first gacha.
    static std::string IconOf(std::string_view button) {
        const Ref<Object> found = FindAll(button).at(0);
        return found->FindChild("price/icon")->Get<Image>()->sprite->Name();
    }

    static Ref<GachaPhaseParts> Machine() {
        const auto machines = FindAll("GachaMachine");
        return machines.empty() ? Ref<GachaPhaseParts>{} : machines.front()->Get<GachaPhaseParts>();
    }

    void WaitForMachine(Phase state) {
        WaitUntil(EnumName(state), [state] { return Machine() && Machine()->State() == state; });
    }

    /// Plays eleven for tickets and skips the machine, up to the window of the prizes.
    void SkipToTheElevenPrizes() {
        StartWith(0, 10);
        OpenList();
        Play("multi");
        Tap("rightBox");
        WaitForMachine(Phase::WaitForResult);
        Tap("skipAll");
        WaitForDialog(MenuDialogId::GachaResultViewMulti);
    }

    /// Closes the eleven prizes, and finds the list again with the tickets spent and the server's holdings.
    void ReturnWithTheElevenPrizes() {
        Tap("ok");
        WaitForScene("GameScene");
        WaitForDialog(MenuDialogId::GachaResultMulti);
        Tap("ok");
        WaitForDialog(MenuDialogId::GachaFull);
        EXPECT_EQ(MyProfile().m_Ticket, 0);
        ExpectHoldingsAsOnTheServer();
    }

    /// Opens the left box, skips to its prize, and comes back to SCENE and the list with it.
    void ReturnWithTheSinglePrize(std::string_view scene) {
        Tap("leftBox");
        Tap("skipAll");
        WaitForDialog(MenuDialogId::GachaResultViewSingle);
        Tap("ok");
        WaitForScene(scene);
        WaitForDialog(MenuDialogId::GachaResultSingle);
        Tap("ok");
        WaitForDialog(MenuDialogId::GachaFull);
    }

    /// Plays the first gacha's button, and waits until its boxes may be chosen.
    void Play(std::string_view button) {
        Tap(button);
        WaitForDialog(MenuDialogId::GachaExpend);
        Look("GachaExpend");
        Tap("yes");
        WaitForScene("GachaScene");
        WaitForMachine(Phase::TapMachine);
    }

    /// The strip of banners turns by itself, so the player taps each in turn until one opens the gachas.
    void OpenListFromBanner() {
        for (int tries = 0; tries < 6; ++tries) {
            Tap("banner");
            WaitUntil("a window", [this] { return ReadyDialog() != MenuDialogId::None; });
            if (ReadyDialog() == MenuDialogId::GachaFull) {
                WaitUntil("the lineup", [] { return IsTextShown("中身を見る"); });
                Wait(0.5f);
                return;
            }
            PressKey(Key::Back);
            WaitForNoDialog();
            Tap("nextBanner");
        }
        FAIL() << "no banner leads to the gachas";
    }

    /// The buy button of the gacha whose single play is free today.
    static Ref<Object> FreeButton() {
        for (const auto& buyButton : FindComponents<GachaBuyButton>()) {
            const Object& button = buyButton->GetObject();
            if (button.IsActive() && button.FindChild("free")->IsActive()) return Ref<Object>(&buyButton->GetObject());
        }
        ADD_FAILURE() << "no free button";
        return {};
    }

    void ExpectHoldingsAsOnTheServer() {
        EditAccount([](server::Player& player) {
            EXPECT_EQ(MyProfile().m_Gem, Held(player, RewardType::Diamond));
            EXPECT_EQ(MyProfile().m_Ticket, Held(player, RewardType::GachaTicket));
            EXPECT_EQ(MyItems().GetDecopartsTotalNum(), std::ssize(player.State<server::Decorations>().owned))
                << "A decoration drawn is in the list at once.";
        });
    }
};

/// What the first row of a lineup carries in place of its price: a discarded value removes the key.
class GachaLineupDamage : public GachaJourney, public testing::WithParamInterface<server::Json> {};

// A button whose price cannot be read is not offered: from its default it would ask for 0, or for -1 as it came,
// while the play takes the server's 50 diamonds. The other buttons are offered, and each plays its own draw.
TEST_P(GachaLineupDamage, AButtonWhosePriceCannotBeReadIsNotOffered) {
    StartWith(1000, 0);
    OpenList();
    std::set<std::string> asked;
    AnswerNextAsLastChanged(Server(), "gacha/list", [&](server::Json& lineup) {
        server::Json& rows = lineup["List"];
        ASSERT_EQ(rows.at(0)["price"], SinglePrice);
        for (size_t row = 1; row < rows.size(); ++row) {
            asked.insert(std::to_string(rows[row]["price"].get<int>()));
        }
        PutField(rows.at(0), "price", GetParam());
    });
    Tap("close");
    WaitForNoDialog();
    WaitForTurn();
    OpenList();
    for (const auto& buyButton : FindComponents<GachaBuyButton>()) {
        const Object& button = buyButton->GetObject();
        if (!button.IsActive() || !button.FindChild("price")->IsActive()) continue;
        const std::string price = button.FindChild("price/amount")->Get<Text>()->GetText();
        EXPECT_TRUE(asked.contains(price)) << price << " is a price that the server does not ask";
    }
    Play("single");
    EXPECT_EQ(server::Json::parse(Server().Requests("gacha/play").back().body)["button"], 2)
        << "the button shown plays another draw";
}

INSTANTIATE_TEST_SUITE_P(Prices, GachaLineupDamage,
                         testing::Values(server::Json(server::Json::value_t::discarded), server::Json(-1),
                                         server::Json(nullptr), server::Json("?")));

TEST_F(GachaJourney, TicketsTakeThePlaceOfDiamondsAndTheDetailShowsTheRates) {
    StartWith(1000, 1);
    OpenList();
    Look("GachaList");
    EXPECT_EQ(IconOf("single"), "Icon_ticket");
    EXPECT_EQ(IconOf("multi"), "Icon_coin");

    Tap("中身を見る");
    WaitForDialog(MenuDialogId::GachaDetail);
    WaitUntil("the prizes", [this] { return CallCount("gacha/detail") == 1 && IsTextShown("大観覧車"); });
    Look("GachaDetail");
    Tap("ratesPage");
    EXPECT_TRUE(IsTextShown("12.500 %"));
    EXPECT_TRUE(IsTextShown("1.000 %"));
    Look("GachaDetailRates");
    Tap("done");
    WaitForDialog(MenuDialogId::GachaFull);

    EditAccount([](server::Player& player) { player.State<server::Wallet>().gachaTickets = 10; });
    Tap("close");
    WaitForNoDialog();
    WaitForTurn();
    OpenList();
    EXPECT_EQ(IconOf("single"), "Icon_ticket");
    EXPECT_EQ(IconOf("multi"), "Icon_ticket");
}

// With 300 friend points the ten draws for friend points, for 2000 in the first gacha and 1000 in the third, cannot be
// paid: those two buttons are switched off and grey. A week on from the rig's 15th no festival is open, so no
// festival's gacha stands between them.
TEST_F(GachaJourney, AButtonThatCannotBePaidIsSwitchedOffAndGrey) {
    StartWith(1000, 0);
    SkipTime(TimeSpan::FromDays(7));
    StartWith(1000, 0);
    OpenList();
    std::vector<Ref<MultiButton>> off;
    for (const auto& buyButton : FindComponents<GachaBuyButton>()) {
        const auto button = buyButton->GetObject().Get<MultiButton>();
        if (!button->IsEnabled()) off.push_back(button);
    }
    Look("GachaListShort");
    ASSERT_EQ(off.size(), 2u);
    for (const auto& button : off) {
        EXPECT_EQ(button->GetImage()->sprite->Name(), FindAsset<Sprite>("Button_grayL")->Name());
        EXPECT_FALSE(ReachOf(button->GetObject()).point);
    }
}

// The second gacha's single play is free once a day: its button says so alone, without a count, a price or a bonus.
TEST_F(GachaJourney, AFreeButtonShowsOnlyThatItIsFree) {
    StartWith(1000, 0);
    OpenList();
    int free = 0;
    for (const auto& buyButton : FindComponents<GachaBuyButton>()) {
        const Object& button = buyButton->GetObject();
        if (!button.IsActive() || !button.FindChild("free")->IsActive()) continue;
        ++free;
        EXPECT_EQ(button.FindChild("free")->Get<Text>()->GetText(), "むりょう");
        for (const char* part : {"count", "price", "bonus"}) {
            EXPECT_FALSE(button.FindChild(part)->IsActive()) << part;
        }
    }
    EXPECT_EQ(free, 1);
}

TEST_F(GachaJourney, TheEndedNoticeClosesOnItsButton) {
    StartWith(0, 0);
    OpenList();
    const auto window = FindAll("MenuDialogGachaFull").at(0)->Get<GachaFullWindow>();
    const RoutineHandle notice = window->StartRoutine(window->OpenGachaEndedDialog());
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("このガチャは終わりました。"));
    Tap("OK");
    WaitUntil("the notice to end", [&notice] { return !notice.IsRunning(); });
    WaitForDialog(MenuDialogId::GachaFull);
}

TEST_F(GachaJourney, ASinglePlayOpensTheChosenBoxAndReturnsWithItsPrize) {
    StartWith(1000, 0);
    OpenList();
    Tap("single");
    WaitForDialog(MenuDialogId::GachaExpend);
    Tap("yes");
    WaitForScene("GachaScene");
    EXPECT_EQ(CallCount("gacha/play"), 1);
    WaitForMachine(Phase::WaitForTap);
    Tap("leftBox");
    Wait(0.5f);
    EXPECT_EQ(Machine()->State(), Phase::WaitForTap) << "The boxes wait for the door.";
    WaitForMachine(Phase::TapMachine);
    Look("GachaMachine");

    Tap("leftBox");
    WaitForMachine(Phase::WaitForResult);
    Wait(4.0f);
    EXPECT_EQ(Machine()->State(), Phase::WaitForResult) << "The box opens 4.1 s after the tap.";
    Wait(0.3f);
    Look("GachaMachineOpening");
    Wait(2.6f);
    EXPECT_EQ(Machine()->State(), Phase::WaitForResult);
    WaitForMachine(Phase::Result);
    Look("GachaMachinePrize");
    WaitForDialog(MenuDialogId::GachaResultViewSingle);
    Tap("ok");

    WaitForScene("GameScene");
    WaitForDialog(MenuDialogId::GachaResultSingle);
    Tap("ok");
    WaitForDialog(MenuDialogId::GachaFull);
    EXPECT_EQ(MyProfile().m_Gem, 1000 - SinglePrice);
    ExpectHoldingsAsOnTheServer();
    EXPECT_EQ(CallCount("gacha/play"), 1);
}

TEST_F(GachaJourney, SkippingAllShowsElevenPrizesAtOnce) {
    SkipToTheElevenPrizes();
    Look("GachaResultViewMulti");
    int shown = 0;
    for (int prize = 1; prize <= 11; ++prize) {
        shown += FindAll("p" + std::to_string(prize)).empty() ? 0 : 1;
    }
    EXPECT_EQ(shown, 11);
    EXPECT_TRUE(IsTextShown("NEW！"));
    ReturnWithTheElevenPrizes();
}

// Back from the gacha scene, the loading screen stays until the list covers the board, which does not show through the
// list as it fades in: each frame at a point of the list's backdrop is a blend of the loading screen and the list.
TEST_F(GachaJourney, TheBoardDoesNotShowBetweenTheGachaSceneAndTheList) {
    SkipToTheElevenPrizes();
    Tap("ok");
    WaitUntil("the board's loading", [] { return World::Current().SceneName() == "GameScene"; });
    const auto isListShown = [] {
        const auto& dialogs = MenuDialogManager::Instance();
        return GameSceneController::Instance()->IsLoaded() || dialogs->IsFindDialog(MenuDialogId::GachaResultMulti);
    };
    std::vector<Vec3> seen;
    for (int frame = 0; frame < FrameLimit && !isListShown(); ++frame) {
        seen.push_back(ColourAt(Host().Screenshot(), BackdropPoint));
        Step();
    }
    ASSERT_TRUE(isListShown());
    ASSERT_GT(seen.size(), 30u) << "the frames of the loading are seen";
    for (size_t frame = 0; frame < seen.size(); ++frame) {
        EXPECT_LT(DistanceFromBlends(seen[frame], seen.front(), seen.back()), BlendSlack) << "frame " << frame;
    }
    WaitForDialog(MenuDialogId::GachaResultMulti);
    Look("GachaListBackFromThePlay");
}

TEST_F(GachaJourney, AMultiPlayShowsEachPrizeForThreeSeconds) {
    StartWith(0, 10);
    OpenList();
    Play("multi");
    Tap("machineTap");
    WaitForMachine(Phase::Result);
    for (int prize = 0; prize < 3; ++prize) {
        WaitUntil("the next prize", [prize] { return Machine()->GachaCount() == prize; }, 3.5f);
        Wait(2.8f);
        EXPECT_EQ(Machine()->GachaCount(), prize) << "Each prize shows for 3 s.";
    }
    WaitUntil("the fourth prize", [] { return Machine()->GachaCount() == 3; }, 1);
    Tap("skipArea");
    Wait(0.3f);
    EXPECT_EQ(Machine()->GachaCount(), 4) << "A tap shows the next prize at once.";
    WaitForDialog(MenuDialogId::GachaResultViewMulti);
}

// No flow waits for a tap between prizes; the state is there for a machine that is told to.
TEST_F(GachaJourney, AMachineToldToWaitForATapGoesOnWhenTheSkipAreaIsTapped) {
    StartWith(0, 10);
    OpenList();
    Play("multi");
    Tap("leftBox");
    WaitForMachine(Phase::Result);
    Machine()->StopAllRoutines();
    Machine()->SetGachaState(Phase::TapWait);
    Wait(1);
    EXPECT_EQ(Machine()->State(), Phase::TapWait);
    Tap("skipArea");
    WaitForMachine(Phase::WaitForResult);
}

// The prizes are the point of a play: an answer that leaves out the player's record still shows them, and the wallet
// is the server's, from which the price was taken.
TEST_F(GachaJourney, APlayAnsweredWithoutThePlayersRecordShowsItsPrizes) {
    Server().AddFault({.path = "gacha/play",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    SkipToTheElevenPrizes();
    EXPECT_FALSE(FindAll("p11").empty());
    ReturnWithTheElevenPrizes();
}

// A free play costs nothing, so an answer that leaves out the player's record leaves the diamonds as they were, in
// the gacha scene as on the board.
TEST_F(GachaJourney, AFreePlayAnsweredWithoutThePlayersRecordCostsNothing) {
    StartWith(1000, 0);
    OpenList();
    Server().AddFault({.path = "gacha/play",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    Tap(FreeButton());
    WaitForDialog(MenuDialogId::YesNo);
    Tap("yes");
    WaitForScene("GachaScene");
    WaitForMachine(Phase::TapMachine);
    EXPECT_EQ(MyProfile().m_Gem, 1000);
    ReturnWithTheSinglePrize("GameScene");
    EXPECT_EQ(MyProfile().m_Gem, 1000);
    ExpectHoldingsAsOnTheServer();
}

TEST_F(GachaJourney, AFailedPlayReturnsToTheListWithoutPrizesOrCharge) {
    StartWith(1000, 0);
    OpenList();
    Server().AddFault({.path = "gacha/play", .value = server::Status::NotEnough});
    Tap("single");
    WaitForDialog(MenuDialogId::GachaExpend);
    Tap("yes");
    WaitUntil("the refusal", [this] { return CallCount("gacha/play") == 1 && ReadyDialog() == MenuDialogId::Decide; });
    EXPECT_EQ(MyProfile().m_Gem, 1000) << "a refused play has cost nothing";
    Tap("OK");
    WaitForScene("GameScene");
    WaitForDialog(MenuDialogId::GachaFull);
    Wait(1);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::GachaFull);
    ExpectHoldingsAsOnTheServer();
    EXPECT_EQ(MyProfile().m_Gem, 1000);
}

// A play from the banner on another player's map comes back to that map, with its own bars and the way home, and not
// to a board of turns that shows someone else's map. The wallet is the player's own all the while, and the list's
// closing brings no dice onto the visited map.
TEST_F(GachaJourney, APlayOnAVisitReturnsToTheVisitedMapAndThenHome) {
    StartWith(950, 0);
    VisitTheTopOfTheRanking();
    OpenListFromBanner();
    EXPECT_TRUE(IsTextShown("950")) << "The wallet holds the player's own diamonds, not the visited player's.";
    Play("single");
    ReturnWithTheSinglePrize("OtherUserScene");
    EXPECT_TRUE(IsTextShown("900"));
    Tap("close");
    WaitForNoDialog();
    Wait(1);
    EXPECT_FALSE(DiceShotManager::Instance()->DiceReady()) << "No one throws on another player's map.";
    Look("GachaVisitAfterThePlay");
    Tap("goHome");
    WaitForScene("GameScene");
    WaitForTurn();
    ExpectHoldingsAsOnTheServer();
}

} // namespace

// The list opened from the menu's panel leaves the board free again when it closes.
TEST_F(GachaJourney, TheListOpenedFromTheMenuGivesTheBoardBackWhenItCloses) {
    StartWith(1000, 0);
    Tap("openMenu");
    Wait(0.7f);
    Tap("panel/gacha");
    WaitForDialog(MenuDialogId::GachaFull);
    WaitUntil("the lineup", [this] { return CallCount("gacha/list") > 0 && IsTextShown("中身を見る"); });
    Wait(0.5f);
    Tap("close");
    WaitForNoDialog();
    WaitForTurn();
}
