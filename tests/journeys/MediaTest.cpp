/*
 * Plays the game through its web pages, movie, adverts and store, as a player would, and checks
 * the screen, the calls and the account on the server. The fixture's helpers act and then wait for
 * just the first sign of a result: a page's dialog is ready before its words are, and the movie's
 * scene before the movie plays. So a test calls a helper, waits for the words or the state that it
 * needs, and then looks or taps. Coins are read on both sides, since the number shown and the
 * number that the server holds are kept apart.
 */
#include "app/SceneLoader.h"
#include "app/adverts/AdControlUtility.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "engine/io/Files.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/text/LineBreaking.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Text.h"
#include "engine/web/WebView.h"
#include "net/NetWorkURL.h"
#include "net/content/AssetBundleAddress.h"
#include "server/player/Rewards.h"
#include "social/web/WebViewDisplayWindow.h"
#include "social/web/WebViewWindow.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

class Media : public BoardJourney {
protected:
    void WaitForText(const std::string& words) {
        WaitUntil(words, [&] { return IsTextShown(words); });
        Step(2);
    }

    // Taps the first text of the web view that equals the words once its phrase marks are taken
    // out; a text that merely contains them does not count. The tap lands 10 in from the left edge
    // at half height, so it meets the words even where their box is wider than they are.
    void TapWords(const std::string& words) {
        for (const Ref<Text>& text : FindComponent<WebView>()->GetObject().GetAllInChildren<Text>()) {
            const Rect box = ScreenRect(text->GetObject());
            if (WithoutPhraseMarks(text->GetText()) == words) return TapAt({box.x + 10, box.y + box.height / 2});
        }
        FAIL() << "no link " << words;
    }

    // Returns once the dialog is ready, which says nothing of the page: wait for the page's own
    // words next.
    void OpenPage(const std::string& address) {
        const auto page = DialogParameter::With(WebViewDisplayWindow::OpenParameter{"ヘルプ", address});
        MenuDialogManager::Instance()->OpenDialog(MenuDialogId::WebView, {}, page);
        WaitForDialog(MenuDialogId::WebView);
    }

    void TapFirstSpot() {
        // The id packs both coordinates: 108121 would give 108 and 121, and the cell to touch is
        // then (107, 122).
        const int mapId = MyBoard().AdStatusDatas.at(0)->MapId;
        // A monitor is touched on the cell behind the one that it stands on.
        const Vec2 place = FieldMapController::Instance()->GetWorldPosition(mapId / 1000 - 1, mapId % 1000 + 1);
        // The tap goes to the middle of the screen, so the camera must stand over the cell by
        // then.
        GameCameraController::Instance()->GotoTarget(place.x, place.y, 0, 0.2f);
        Wait(1);
        TapAt(ScreenMiddle());
    }

    static std::string CounterText(std::string_view counter) {
        return FindAll(std::string(counter) + "/value").front()->Get<Text>()->GetText();
    }

    // Edits nothing: the account is opened just to read it.
    int ServerCoins() {
        int coins = 0;
        EditAccount([&](server::Player& player) { coins = server::Held(player, server::RewardType::Coin); });
        return coins;
    }

    // Waits for the scene's name and not for playing, as a damaged movie may never play.
    void EnterMovie() {
        SceneLoader::Instance()->SceneLoadAsync(SceneLoader::SceneType::MovieScene);
        WaitUntil("the movie's scene", [] { return World::Current().SceneName() == "MovieScene"; });
    }
};

TEST_F(Media, TheTermsAreShownOverTheTitleMusic) {
    Launch();
    WaitForScene("TitleScene");
    Tap("start");
    WaitForText("Purrel 利用規約");
    Look("Terms");
    EXPECT_THAT(Service<AudioDevice>().NowPlaying(), testing::Contains("BGM_title"));
}

TEST_F(Media, TheNewsFollowsItsLinksAndScrolls) {
    StartTurns();
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::News);
    WaitForText("読みこみ中…");
    WaitForText("パレル鉄道だより");
    Look("News");
    EXPECT_FALSE(IsTextShown("読みこみ中…"));
    TapWords("あそびかたを見る");
    WaitForText("マスの種類");
    const Ref<Object> part = FindAll("PagePart").front();
    const float top = ScreenRect(*part).y;
    // The finger moves 130 up, and the page must follow by more than 50.
    Drag({660, 200}, {660, 330}, 30);
    Look("Help");
    EXPECT_GT(ScreenRect(*part).y, top + 50);
    // One press closes the window even after a link was followed; it does not lead back to the
    // news.
    PressKey(Key::Back);
    WaitForNoDialog();
}

TEST_F(Media, AMissingPageSaysSo) {
    StartTurns();
    OpenPage("nowhere.html");
    WaitForText("ページを表示できませんでした");
    Look("MissingPage");
    EXPECT_FALSE(IsTextShown("読みこみ中…"));
    Tap("MenuDialogWebView/close");
    WaitForNoDialog();
}

// A page that the layout cannot read says so, as a missing one does, and the game goes on.
TEST_F(Media, APageThatCannotBeLaidOutSaysSo) {
    StartTurns();
    const std::string address = NetWorkURL::GetURLNotice() + "credit.html";
    OpenPage(address);
    WaitForText("ご乗車ありがとうございます。");
    Tap("MenuDialogWebView/close");
    WaitForNoDialog();
    std::string path;
    // The first, undamaged visit tells the path under which the server recorded the page, and the
    // fault is then set on that path.
    for (const server::RecordedRequest& request : Server().Requests()) {
        if (request.path.ends_with("credit.html")) path = request.path;
    }
    ASSERT_FALSE(path.empty());
    // The style opens a bracket that it never closes, and the paragraph repeats the greeting of
    // the real page, so the check below would notice if any of it were drawn. The second opening
    // has to ask the server again to meet this answer.
    Server().AddFault({.path = path,
                       .kind = server::Fault::Kind::Answer,
                       .text = "<style>@media ({}</style><p>ご乗車ありがとうございます。</p>"});
    OpenPage(address);
    WaitForText("ページを表示できませんでした");
    Look("PageThatCannotBeLaidOut");
    EXPECT_FALSE(IsTextShown("ご乗車ありがとうございます。"));
    Tap("MenuDialogWebView/close");
    WaitForNoDialog();
}

TEST_F(Media, AViewPlacedByHandKeepsItsMarginsAndWaitsToBeShown) {
    LaunchPrepared();
    if (Service<Screen>().Size() != Vec2(1334, 750)) GTEST_SKIP() << "The margins are measured on the base screen.";
    const Ref<Object> screen = Object::Create("Web", &FindComponent<Canvas>()->GetObject());
    RectTransform::Of(*screen).Stretch();
    const Ref<WebViewWindow> window = screen->Add<WebViewWindow>();
    window->SetRect({100, 50, 836, 440});
    window->SetUrl(NetWorkURL::GetURLNotice() + "credit.html");
    Wait(1);
    EXPECT_FALSE(IsTextShown("ご乗車"));
    window->SetVisibility(true);
    WaitForText("ご乗車");
    // The window's own object is stretched over the canvas, so its first child is measured. The
    // corners span 983 by 517 where 836 by 440 was set: the rect is given in larger units than the
    // screen's.
    const Rect place = ScreenRect(*screen->Child(0));
    EXPECT_EQ(glm::round(Vec4(place.Min(), place.Max())), Vec4(117, 175, 1100, 692));
}

TEST_F(Media, TheMoviePlaysToItsEndAndADamagedOneIsPassedOver) {
    StartTurns();
    EnterMovie();
    const auto isPlaying = [] { return FindComponent<MoviePlayer>() && FindComponent<MoviePlayer>()->IsPlaying(); };
    WaitUntil("the movie", isPlaying);
    Wait(5.7f);
    Look("MovieMiddle");
    // With the 5.7 seconds before, this makes 9.5, when the movie must still play; at about 10.5
    // it must have ended. A movie of another length needs other waits.
    Wait(3.8f);
    Look("MovieEnd");
    EXPECT_TRUE(isPlaying());
    Wait(1);
    EXPECT_FALSE(isPlaying());
    WaitForScene("GameScene");
    WaitForTurn();

    // Asserted, since an intact movie would lead back to the board as well and the test would
    // prove nothing.
    ASSERT_TRUE(Files::WriteAtomically(AssetBundleAddress::GetMovieFilePath(), "damaged"));
    EnterMovie();
    WaitForScene("GameScene");
}

TEST_F(Media, AnAdvertPaysOnceAndOnlyWhenWatchedToItsEnd) {
    StartTurns();
    const int coins = ServerCoins();
    TapFirstSpot();
    Tap("はい");
    Wait(3);
    Look("Advert");
    Tap("closeAdvert");
    Wait(1);
    EXPECT_EQ(CallCount("cmbonus/get"), 0);

    TapFirstSpot();
    Tap("はい");
    // Nobody closes the advert this time, so the dialog comes when it has run out.
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("( x300 )"));
    Tap("OK");
    EXPECT_EQ(ServerCoins(), coins + 300);
    // What the server paid shows at once, without a restart.
    Wait(2);
    EXPECT_EQ(MyProfile().m_Coin, coins + 300);
    EXPECT_EQ(CounterText("counters/coins"), std::to_string(coins + 300));

    Launch();
    WaitForScene("TitleScene");
    EnterBoard();
    WaitForTurn();
    TapFirstSpot();
    WaitForText("いま見られる動画はありません");
    // The count runs on over the restart: the one call is that of the advert watched to its end.
    EXPECT_EQ(CallCount("cmbonus/get"), 1);
}

TEST_F(Media, TheStoreSaysThatItChargesNothing) {
    LaunchPrepared();
    std::vector<Store::Outcome> outcomes;
    const auto keep = Callback<void(Store::Outcome)>::Unowned([&](Store::Outcome one) { outcomes.push_back(one); });
    for (const char* answer : {"いいえ", "はい"}) {
        Service<Store>().Purchase({"diamonds", "ダイヤ10個", 120}, keep);
        WaitForText("実際の請求はありません");
        Look("Store");
        Tap(answer);
    }
    // Exactly two outcomes, in the order of the answers, so neither purchase may report twice.
    EXPECT_THAT(outcomes, testing::ElementsAre(Store::Outcome::Cancelled, Store::Outcome::Purchased));
}

} // namespace
