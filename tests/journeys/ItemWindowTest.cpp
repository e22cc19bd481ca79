#include "board/items/BoardItemManager.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/GridPanel.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Camera.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/HoldingsCheck.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuSysManager.h"

namespace {

using namespace MasterBoarditemsDefine;

constexpr int AllRegionsOpen = 7;

class ItemWindowJourney : public BoardJourney {
protected:
    /// Starts with two of each item, and opens the window.
    void OpenWith(std::vector<int> items, const std::function<void(server::Player&)>& setUp = {}) {
        StartTurns([&](server::Player& player) {
            for (const int item : items) {
                server::Grant(player, server::Reward::OfItem(item, 2));
            }
            if (setUp) setUp(player);
        });
        OpenWindow();
    }

    void OpenWindow() {
        Tap("items");
        WaitForDialog(MenuDialogId::ItemUse);
    }

    static std::string Cell(int item) { return "item" + std::to_string(item); }

    /// Trades the dice's exchange ticket on the tools tab for a die that always throws 3, back to the window.
    void TradeTheDiceTicketForAThree() {
        Tap("どうぐ");
        Tap(Cell(BOARDITEM_EXCHANGE_DICE));
        WaitForDialog(MenuDialogId::SelectExchangeItem);
        Tap("3のサイコロ");
        Tap("yes");
        Tap("ok");
        WaitForDialog(MenuDialogId::ItemUse);
    }

    void ExpectHeld(int item, int count) {
        EXPECT_EQ(MyItems().GetBoardItemNum(item), count);
        EditAccount(
            [&](server::Player& player) { EXPECT_EQ(Held(player, server::RewardType::BoardItem, item), count); });
    }
};

/// Where the die stands on the screen.
Vec2 TheDie() {
    const Ref<Object> die = FindAll("Die").at(0);
    return GameCameraControllerUtil::GetDiceCamera()->WorldToScreen(die->WorldPosition());
}

// The die stands on the roll button: the dim behind the window lies over it as over the button.
TEST_F(ItemWindowJourney, TheDieOnTheRollButtonIsDimmedWithTheBoard) {
    StartTurns();
    const float bright = BrightnessAround(TheDie());
    OpenWindow();
    Wait(1);
    Look("ItemsOverTheDie");
    EXPECT_LT(BrightnessAround(TheDie()), bright * 0.7f);
}

// An item whose time is over is refused with a notice, after which the game goes back to the title through black.
TEST_F(ItemWindowJourney, AnItemPastItsTimeLeadsToTheTitleThroughBlack) {
    OpenWith({BOARDITEM_DICE_6});
    auto& record = const_cast<MasterData::MasterBoardItemData&>(*Master().GetMasterBoarditemData(BOARDITEM_DICE_6));
    record.EndTime = "2020/01/01 00:00:00";
    SystemFade().SetFadeColor(UIFade::ColorTypes::White);
    Tap(Cell(BOARDITEM_DICE_6));
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_EQ(CallCount("boarditem/use"), 0);
    Tap("OK");
    WaitUntil("the fade",
              [] { return SystemFade().BaseColor().r < 1 || World::Current().SceneName() == "TitleScene"; });
    EXPECT_EQ(World::Current().SceneName(), "GameScene");
    EXPECT_EQ(SystemFade().BaseColor().r, 0) << "The board fades out in black.";
    WaitForScene("TitleScene");
}

TEST_F(ItemWindowJourney, ADieDecidesTheRollAndLocksTheOtherItems) {
    OpenWith({BOARDITEM_DICE_1, BOARDITEM_DICE_6, BOARDITEM_DICE_1_3, BOARDITEM_DICE_DOUBLE, BOARDITEM_DICE_ADD_1});
    Look("ItemsDice");
    ExpectPicturesNamedAhead(MenuDialogId::ItemUse, {});
    Tap(Cell(BOARDITEM_DICE_6));
    Tap("yes");
    WaitForNoDialog();
    WaitUntil("the sparkle", [] { return !FindAll("ItemUseEffect").empty(); });
    Wait(0.45f);
    Look("ItemFlight");
    WaitForTurn();
    ExpectHeld(BOARDITEM_DICE_6, 1);

    // A hold on the item at work tells what it does, for as long as the finger stays.
    const Vec2 icon = *ReachOf("myEffect").point;
    Host().GetInput().Press(0, icon);
    WaitForDialog(MenuDialogId::BoardItemDetail);
    EXPECT_TRUE(IsTextShown("かならず6の目が出るサイコロ。"));
    Look("BoardItemDetail");
    Host().GetInput().Release(0, icon);
    WaitForNoDialog();

    OpenWindow();
    Look("ItemsUsed");
    EXPECT_FALSE(ReachOf(Cell(BOARDITEM_DICE_1)).point);
    Tap("close");
    WaitForNoDialog();
    Roll();
    EXPECT_EQ(MyData().GetDiceValues(), std::vector{6});
}

// The question joins the item's name to the code's words; both are marked between their phrases, so that no line
// ends inside a word, and the question, which fits in two lines, takes two.
TEST_F(ItemWindowJourney, TheQuestionBeforeAUseBreaksBetweenPhrases) {
    OpenWith({BOARDITEM_DICE_3});
    Tap(Cell(BOARDITEM_DICE_3));
    WaitForDialog(MenuDialogId::YesNo);
    Look("UseDiceQuestion");
    EXPECT_THAT(ShownLines("を使用します"),
                testing::ElementsAre("3のサイコロを使用します。本当に", "よろしいでしょうか？"));
}

TEST_F(ItemWindowJourney, AWarpLeadsToTheChosenCity) {
    constexpr int Utsunomiya = 1100017;
    OpenWith({BOARDITEM_WARP_KANTO, BOARDITEM_BLOCK_ROSAMEL, BOARDITEM_BLOCK_RED}, [](server::Player& player) {
        server::Board& board = player.State<server::Board>();
        board.areaLevel = AllRegionsOpen;
        for (int region = 1; region <= AllRegionsOpen; ++region) {
            const int first = 1100001 + region * 8;
            board.destinations.insert(board.destinations.end(), {first + 1, first + 3, first + 5});
        }
    });
    Tap("どうぐ");
    Look("ItemsBoard");
    const auto dimmings = [] { return FindAll(MenuDialogManager::Instance()->DialogBackground()->Name()).size(); };
    const size_t underItems = dimmings();
    Tap(Cell(BOARDITEM_WARP_KANTO));
    WaitForDialog(MenuDialogId::SelectCity);
    // The city picker lies on the item window without a dimming of its own.
    EXPECT_EQ(dimmings(), underItems);
    EXPECT_FALSE(ReachOf("水戸").point);
    Tap("宇都宮");
    Tap("yes");
    WaitUntil("the warp's turn end", [this] { return CallCount("board/turnend") == 1; });
    WaitForTurn();
    EXPECT_EQ(MyBoard().OnStation(), Utsunomiya);
    ExpectHeld(BOARDITEM_WARP_KANTO, 1);
}

TEST_F(ItemWindowJourney, ATicketIsTradedAndTheWindowStays) {
    constexpr int Crystal = 400001;
    OpenWith({BOARDITEM_EXCHANGE_DICE, Crystal});
    TradeTheDiceTicketForAThree();
    ExpectHeld(BOARDITEM_EXCHANGE_DICE, 1);
    ExpectHeld(BOARDITEM_DICE_3, 1);
    Tap("サイコロ");
    Step(2);
    EXPECT_TRUE(ReachOf(Cell(BOARDITEM_DICE_3)).point);
}

/// How the answer of a trade says what the player holds of the ticket and of what it was traded for: the damage, and
/// the field that it strikes.
class TicketTradeJourney : public ItemWindowJourney,
                           public testing::WithParamInterface<std::pair<server::Fault::Damage, std::string>> {};

// The server spent the ticket and gave the choice: an answer that cannot say their counts shows them so all the same,
// neither the ticket kept nor the choice left out, and lowers nothing that the trade did not touch. The die held
// beside the ticket comes first in the answer's list, where a damaged count strikes.
TEST_P(TicketTradeJourney, ATradeWhoseCountsCannotBeReadShowsWhatTheServerTraded) {
    const auto& [damage, field] = GetParam();
    OpenWith({BOARDITEM_EXCHANGE_DICE, BOARDITEM_DICE_1});
    Server().AddFault(
        {.path = "boarditem/trade", .kind = server::Fault::Kind::DamagedAnswer, .value = damage, .field = field});
    TradeTheDiceTicketForAThree();
    EXPECT_EQ(CallCount("boarditem/trade"), 1);
    ExpectHeld(BOARDITEM_EXCHANGE_DICE, 1);
    ExpectHeld(BOARDITEM_DICE_3, 1);
    ExpectHeld(BOARDITEM_DICE_1, 2);
}

INSTANTIATE_TEST_SUITE_P(Damages, TicketTradeJourney,
                         testing::Values(std::pair{server::Fault::NullValue, std::string("ItemList")},
                                         std::pair{server::Fault::RecordLeftOut, std::string("ItemList")},
                                         std::pair{server::Fault::NullValue, std::string("item_num")},
                                         std::pair{server::Fault::CountBelowZero, std::string("item_num")},
                                         std::pair{server::Fault::RowWithoutKey, std::string("item_num")}));

TEST_F(ItemWindowJourney, RipeningFillsThePlacedDecorations) {
    constexpr int AppleTree = 55000002;
    int uniqueId = 0;
    OpenWith({BOARDITEM_RESOURCE_FULLRIPEN}, [&](server::Player& player) {
        server::Decoration& tree = player.State<server::Decorations>().Add(AppleTree, player.game.now);
        tree.world = 1;
        tree.region = 1;
        tree.x = 108;
        tree.y = 129;
        uniqueId = tree.id;
    });
    Tap("しゅうかく");
    Tap(Cell(BOARDITEM_RESOURCE_FULLRIPEN));
    WaitForDialog(MenuDialogId::Minoru);
    Tap("yes");
    WaitForNoDialog();
    const auto tree = MyItems().GetDecopartsData(uniqueId);
    EXPECT_EQ(tree->NowResource(), tree->HarvestMax());
    ExpectHeld(BOARDITEM_RESOURCE_FULLRIPEN, 1);

    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::HappyPoint);
    WaitForDialog(MenuDialogId::HappyPoint);
}

/// How the answer of a crystal's sale carries the crystal that it sold.
class CrystalSaleJourney : public ItemWindowJourney, public testing::WithParamInterface<server::Fault::Damage> {};

// The crystal sold is the one that the sale named: an answer whose crystal cannot be read takes the crystals sold off
// all the same, as the server has, and pays their price once.
TEST_P(CrystalSaleJourney, ASaleWhoseCrystalCannotBeReadTakesTheSoldCrystalsOff) {
    constexpr int Crystal = 400001;
    constexpr int Sold = 4;
    OpenWith({}, [](server::Player& player) { server::Grant(player, server::Reward::OfItem(Crystal, 6)); });
    const int coins = MyProfile().m_Coin;
    Server().AddFault({.path = "sale/crystal",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = GetParam(),
                       .field = "CrystalId"});
    Tap("クリスタル");
    Tap(Cell(Crystal));
    Tap("売る");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    for (int tap = 0; tap < Sold; ++tap)
        Tap("MenuDialogDecoPartsSell/counter/add");
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSellResult);
    Look("DecoPartsSellResultCrystal");
    Tap("OK");
    WaitForDialog(MenuDialogId::ItemUse);

    EXPECT_EQ(CallCount("sale/crystal"), 1);
    EXPECT_EQ(MyItems().GetCrystalNum(Crystal), 6 - Sold) << "the crystals sold are still shown";
    EditAccount([&](server::Player& player) {
        EXPECT_EQ(Held(player, server::RewardType::Crystal, Crystal), 6 - Sold);
        EXPECT_EQ(Held(player, server::RewardType::Coin), MyProfile().m_Coin);
        EXPECT_GT(MyProfile().m_Coin, coins);
    });
}

INSTANTIATE_TEST_SUITE_P(Damages, CrystalSaleJourney,
                         testing::Values(server::Fault::CountBelowZero, server::Fault::NullValue,
                                         server::Fault::RowWithoutKey));

// The game may be stopped at any moment between two turns. An item used before it is not shown again by the next
// start, even where that start's list cannot say how many are left: the device keeps what it held last.
TEST_F(ItemWindowJourney, AnItemUsedBeforeAStopIsNotShownAgainByAStartWhoseListCannotBeRead) {
    OpenWith({BOARDITEM_DICE_DOUBLE});
    Tap(Cell(BOARDITEM_DICE_DOUBLE));
    Tap("yes");
    WaitForNoDialog();
    WaitForTurn();
    ExpectHeld(BOARDITEM_DICE_DOUBLE, 1);

    Launch();
    Server().AddFault({.path = "item/list",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::NullValue,
                       .field = "item_num"});
    EnterBoard();
    WaitForTurn();
    ASSERT_EQ(CallCount("item/list"), 2) << "the start read the list";
    EditAccount([&](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

} // namespace
