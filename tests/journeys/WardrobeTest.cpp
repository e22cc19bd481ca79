/*
 * Dresses the player through the wardrobe's windows and compares the outfit in the places that
 * hold it: the preview while parts are tried on, then the server's account, the local profile and
 * the piece on the board. SetUp grants the parts before the board starts, and the tests measure
 * changes against the plain outfit.
 */
#include "board/pieces/PlayerPiece.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "data/user/UserProfileData.h"
#include "engine/text/LineBreaking.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/AvatarCordeSelector.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/pickers/AvatarSettingWindow.h"
#include "outfits/wardrobe/WearPartsListDisplay.h"
#include "server/Feature.h"
#include "server/player/Outfits.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

// Slots are indexed by AvatarDefs::Parts; 0 is an empty slot, and slots left out at the end are 0
// too. All four sets hold this outfit until a test changes them.
constexpr OutfitParts Plain = {6000005, 0, 6000013, 0, 6000001, 6000003};
constexpr OutfitParts Conductor = {6000005, 6000101, 6000013, 0, 6000102, 6000103, 6000104, 6000105};
constexpr int Cap = 6000101;
constexpr int OnePiece = 6000909;
constexpr int BlossomHairpin = 6000501;

class Wardrobe : public BoardJourney {
protected:
    void SetUp() override {
        StartTurns([](server::Player& player) {
            for (const int part : {6000101, 6000102, 6000103, 6000104, 6000105, OnePiece, BlossomHairpin}) {
                player.State<server::Inventory>().outfitParts[part] = 1;
            }
        });
    }

    void Open(MenuDialogId id = MenuDialogId::CordeFull, DialogValue request = {}) {
        MenuDialogManager::Instance()->OpenDialog(id, {}, DialogParameter::With(std::move(request)));
        WaitForDialog(id);
    }

    void Answer(std::string_view button) {
        WaitForDialog(MenuDialogId::YesNo);
        Tap(button);
    }

    // Copies the state out of the account, so the result is a snapshot: call again after a change.
    server::Outfits Stored() {
        server::Outfits stored;
        EditAccount([&](server::Player& player) { stored = player.State<server::Outfits>(); });
        return stored;
    }

    static OutfitParts OnBoard() { return FindComponent<PlayerPiece>()->cordeSelector()->nowSetparts(); }
    static OutfitParts TriedOn() { return FindComponent<CordeAvatarPreview>()->WornParts(); }
};

TEST_F(Wardrobe, ASavedSeriesGivesItsBonusAndShowsOnTheBoard) {
    Open();
    for (const char* part : {"車掌のぼうし", "車掌のジャケット", "車掌のズボン", "出発の手旗", "銀のホイッスル"}) {
        // Checked before each tap, so four of the five parts must not yet count as the series.
        EXPECT_FALSE(IsTextShown("車掌さんセット"));
        Tap(part);
    }
    EXPECT_TRUE(IsTextShown("車掌さんセット"));
    const auto worn = FindComponent<WearPartsListDisplay>();
    EXPECT_EQ(WithoutPhraseMarks(worn->GetPartsName(AvatarDefs::Parts::Head)), "車掌のぼうし");
    EXPECT_EQ(worn->GetPartsName(AvatarDefs::Parts::Hair), "Unkown");
    Wait(1);
    Look("WardrobeDressed");
    Tap("details");
    WaitForDialog(MenuDialogId::CordeBonusDitail);
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::CordeFull);
    // A tap on a worn part takes it off, so the cap is held instead; it must still be on for the
    // save below.
    LongPress("車掌のぼうし", 0.5f);
    WaitForDialog(MenuDialogId::CordeDetail);
    PressKey(Key::Back);

    Tap("save");
    Answer("はい");
    Tap("OK");
    WaitForDialog(MenuDialogId::CordeFull);
    EXPECT_FALSE(ReachOf("save").point);
    Tap("close");
    WaitForNoDialog();
    Look("BoardDressed");
    // The first set is number 1 in the account but 0 in the profile, hence the 0 in the bonus
    // below.
    EXPECT_EQ(Stored().sets[1], Conductor);
    EXPECT_EQ(OnBoard(), Conductor);
    // The series' 10 % on top of the rank's 5 %.
    EXPECT_FLOAT_EQ(MyProfile().AvatarWearBonusValue(0, AvatarDefs::TargetParameter::BlueCoinAdd), 1.15f);
}

// Without a complete series the compact panel leaves the series bonus empty and the full panel says "none"; a rank
// without bonuses of its own shows no line for them.
TEST_F(Wardrobe, ThePanelsSayNoneOnlyWhereThereIsNothingToName) {
    // The wardrobe's panel and the detail's have the same lines: the last one found is the one on top.
    const auto shown = [](const std::string& query) {
        const auto found = FindAll(query);
        // The marker keeps a line that is not there apart from one that is there but empty, as the
        // series bonus must be.
        return found.empty() ? std::string("(missing)") : std::string(found.back()->Get<Text>()->GetText());
    };
    Open();
    EXPECT_EQ(shown("series/value"), "なし");
    EXPECT_EQ(shown("seriesBonus/value"), "");
    Tap("details");
    WaitForDialog(MenuDialogId::CordeBonusDitail);
    Look("WardrobeBonusDetail");
    EXPECT_EQ(shown("bonus/seriesBonus/value"), "なし");
    // An absent line gives "(missing)" and passes as well: the rank may leave its line out, but
    // not say "none".
    EXPECT_NE(shown("rankBonus"), "なし");
}

TEST_F(Wardrobe, LeavingAsksAboutTheOtherSetsAndWearsTheShownOne) {
    Open();
    Tap("あたま");
    EXPECT_FALSE(ReachOf("車掌のズボン").point);
    Tap("車掌のぼうし");
    Tap("nextSet");
    Tap("nextSet");
    Tap("車掌のぼうし");
    Tap("previousSet");
    // From set 1, two steps forward reach 3 and one back reaches 2. Putting the cap on and off
    // leaves set 2 unchanged, so the question names only 1 and 3.
    Tap("車掌のぼうし");
    Tap("車掌のぼうし");
    EXPECT_EQ(TriedOn(), Plain);
    Tap("close");
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_TRUE(IsTextShown("1と3"));
    Tap("いいえ");
    WaitForNoDialog();
    EXPECT_EQ(CallCount("corde/set"), 0);
    EXPECT_EQ(Stored().wornSet, 2);
}

TEST_F(Wardrobe, AFailedSaveLeavesTheProfileAndCanBeRepeated) {
    Open();
    Tap("車掌のぼうし");
    // The cap leaves the account while the game still shows it worn, so the server refuses the
    // save.
    EditAccount([](server::Player& player) { player.State<server::Inventory>().outfitParts.erase(Cap); });
    Tap("save");
    Answer("はい");
    WaitUntil("the refusal", [this] { return CallCount("corde/set") > 0; });
    Wait(1);
    // The refusal may bring a window of its own; OK is tapped only if something other than the
    // wardrobe is in front.
    if (ReadyDialog() != MenuDialogId::CordeFull) Tap("OK");
    WaitForDialog(MenuDialogId::CordeFull);
    EXPECT_EQ(MyProfile().AvatarWearGet(0), Plain);
    EXPECT_EQ(Stored().sets[1], Plain);
    EXPECT_TRUE(ReachOf("save").point);
}

TEST_F(Wardrobe, TopsOverAOnePieceAskFirstAndBringTheBottomBack) {
    Open();
    Tap("さくらのワンピース");
    WaitForDialog(MenuDialogId::CordeChengeCheck);
    Look("OnePieceQuestion");
    EXPECT_TRUE(IsTextShown("・旅のスカート"));
    Tap("yes");
    WaitForDialog(MenuDialogId::CordeFull);
    // The one-piece takes the top's slot and empties the bottom's, which is why the question
    // listed the skirt.
    const OutfitParts onePiece = {6000005, 0, 6000013, 0, OnePiece};
    EXPECT_EQ(TriedOn(), onePiece);
    Look("OnePieceWorn");

    Tap("トップス");
    Tap("旅のブラウス");
    WaitForDialog(MenuDialogId::CordeChengeCheck);
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::CordeFull);
    EXPECT_EQ(TriedOn(), onePiece);
    Tap("旅のブラウス");
    Tap("yes");
    WaitForDialog(MenuDialogId::CordeFull);
    // The test never picks a bottom: 6000003, worn before the one-piece, returns to the slot that
    // was 0.
    EXPECT_EQ(TriedOn()[static_cast<int>(AvatarDefs::Parts::Bottom)], 6000003);
}

TEST_F(Wardrobe, NewHairGoesIntoAllFourSets) {
    // Two hairs but one face are offered: a step right turns 6000005 into 6000008, while the face
    // stays 6000013.
    Open(MenuDialogId::AvatarSetting, AvatarSettingWindow::OpenParameter{{6000005, 6000008}, {6000013}});
    Tap("hair/right");
    Tap("face/right");
    Tap("ok");
    WaitForNoDialog();
    OutfitParts expected = Plain;
    expected[static_cast<int>(AvatarDefs::Parts::Hair)] = 6000008;
    EXPECT_THAT(Stored().sets, testing::Each(expected));
    EXPECT_EQ(MyProfile().AvatarWearDefaultGet(), expected);
    EXPECT_EQ(OnBoard(), expected);
}

TEST_F(Wardrobe, AnEventPartNamesTheEventPointsThatItRaises) {
    Open();
    // Absent before the tap, so the hairpin is what brings the line up.
    EXPECT_FALSE(IsTextShown("さくらの花びらの収穫 +10"));
    Tap("さくらのかんざし");
    EXPECT_TRUE(IsTextShown("さくらの花びらの収穫 +10"));
}

} // namespace
