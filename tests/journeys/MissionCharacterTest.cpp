/*
 * Walks a player onto, or past, the character that offers a mission at Hakodate, and checks what
 * becomes of the offer on the device and on the server. The tests share one start, a cell before
 * the station, and differ in the roll and in what the server or the puff does. After the walk, the
 * talk and the notices are led to their end before anything is checked, because the character
 * leaves only during that turn. The last test sets up the pieces directly, without a walk.
 */
#include "board/pieces/MapCharacterController.h"
#include "board/pieces/MapCharacterPiece.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "data/user/MyData.h"
#include "data/user/UserMissionData.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "server/Feature.h"
#include "server/player/Missions.h"
#include "tests/support/BoardJourney.h"
#include "ui/hud/TalkCharacterManager.h"

namespace {

/// Offered at Hakodate by its character once the way to Tohoku is open.
constexpr int LetterToTheNorth = 7300003;
constexpr int OpensTohoku = 7110003;
constexpr int Hakodate = 1100002;
// A roll of 1 from here ends on the station, and a roll of 2 passes over it to PastHakodate.
constexpr App::Vector2i BeforeHakodate{108, 121};
constexpr App::Vector2i PastHakodate{109, 122};

class MissionCharacterJourney : public BoardJourney {
protected:
    void StartBeforeTheCharacter() {
        StartTurns([](server::Player& player) {
            // Held as achieved and rewarded, so the way to Tohoku is open from the first turn and
            // no report is needed.
            player.State<server::Missions>().held[OpensTohoku] = {
                .mission_id = OpensTohoku, .achieved = 1, .rewarded = 1, .current_value = 1};
            player.State<server::Board>().position = server::MapId(BeforeHakodate.x, BeforeHakodate.y);
        });
    }

    // Counts just the requests whose body has this mission's id in it, so that registering another
    // mission does not change the number.
    int Registrations() {
        const auto requests = Server().Requests("mission/register");
        return static_cast<int>(std::ranges::count_if(requests, [](const auto& request) {
            return request.body.find(std::to_string(LetterToTheNorth)) != std::string::npos;
        }));
    }

    // Looks the piece up anew at each call and is null when there is none. A Ref kept from an
    // earlier call speaks for that one piece, even if another has taken its place.
    Ref<MapCharacterPiece> Character() const {
        return MapCharacterController::Instance()->SearchMapCharacter(LetterToTheNorth);
    }

    /// The speed of the character's puff, once one has been seen.
    void OnStepped() override {
        // The puff is gone by the time a test can check it, so its speed is noted while the game
        // steps.
        for (const auto& shown : FindComponents<ParticleSystem>()) {
            if (shown->GetObject().Name() == "EF_PieceSmoke") m_PuffSpeed = shown->speed;
        }
    }

    // Stays 0 if no puff was seen, so the check for 2.5 fails then too.
    float m_PuffSpeed = 0;

    /// Taps through the talk and the notices until the board waits for a roll again. Tells whether the mission was
    /// announced as added.
    bool HearOutAndFinishTheTurn() {
        bool isAnnounced = false;
        // The announcement is looked for on every poll, before the frame filter, so that one shown
        // between two taps is not missed. Keys and taps, and the check for the end, come on each
        // tenth frame only, which gives the game time to answer one before the next.
        WaitUntil("the board's next roll", [this, &isAnnounced] {
            isAnnounced = isAnnounced || IsTextShown("追加されました");
            if (Time::FrameCount() % 10 != 0) return false;
            if (TalkCharacterManager::Instance()->IsPlaying()) {
                PressKey(Key::Back);
            } else if (ReadyDialog() == MenuDialogId::Decide) {
                Look("MissionAdded");
                Tap("OK");
            }
            // The state alone is not enough: a notice may still lie over a board that waits for
            // its roll.
            return Turn().state() == State::WaitDice && ReadyDialog() == MenuDialogId::None;
        });
        return isAnnounced;
    }
};

TEST_F(MissionCharacterJourney, EndingAWalkOnItRegistersTheMissionAndItLeaves) {
    StartBeforeTheCharacter();
    ASSERT_TRUE(Character());
    EXPECT_TRUE(Character()->GetVisible());
    Look("MissionCharacterOnBoard");

    Roll(1);
    WalkTo(Field().SearchStationGrid(Hakodate)->Cell());
    EXPECT_TRUE(HearOutAndFinishTheTurn());
    EXPECT_FLOAT_EQ(m_PuffSpeed, 2.5f) << "It vanishes in a quick puff.";

    EXPECT_EQ(Registrations(), 1);
    EXPECT_TRUE(MyMissions().MissionGet(LetterToTheNorth));
    EXPECT_FALSE(Character());
    EditAccount(
        [](server::Player& player) { EXPECT_TRUE(player.State<server::Missions>().held.contains(LetterToTheNorth)); });
}

// A puff that would loop for ever is cut at once, and the turn goes on.
TEST_F(MissionCharacterJourney, ALoopingPuffEndsAtOnce) {
    StartBeforeTheCharacter();
    const Ref<ParticleSystem> puff = FindTemplate("EF_PieceSmoke")->Get<ParticleSystem>();
    // This changes the template, from which the puff on the board is made, and the change would
    // outlast the test: hence the restoring below, which also allows for a template that is gone
    // by then.
    puff->loop = true;
    const auto restore = Finally([puff] {
        if (puff) puff->loop = false;
    });
    Roll(1);
    WalkTo(Field().SearchStationGrid(Hakodate)->Cell());
    // Its wait for the next roll is the real check here, as a turn that waited for the loop to end
    // would never get there.
    HearOutAndFinishTheTurn();
    EXPECT_FALSE(Character());
}

TEST_F(MissionCharacterJourney, ARefusedRegistrationAnnouncesNothingAndTheOfferStands) {
    StartBeforeTheCharacter();
    // Kept to tell the piece that was met from the one placed later: at the end this Ref is empty
    // while a new lookup finds a piece.
    const Ref<MapCharacterPiece> met = Character();
    Server().AddFault({.path = "mission/register", .value = server::Status::NotAllowed});
    Roll(1);
    WalkTo(Field().SearchStationGrid(Hakodate)->Cell());
    EXPECT_FALSE(HearOutAndFinishTheTurn());

    EXPECT_FALSE(MyMissions().MissionGet(LetterToTheNorth));
    EXPECT_FALSE(met) << "The character that was met leaves at the turn end.";
    ASSERT_TRUE(Character()) << "The mission is still to be had, so its character is placed again.";
    // The new piece must not count as asked already, or the mission could not be had from it.
    EXPECT_FALSE(Character()->GetRequested());
}

TEST_F(MissionCharacterJourney, PassingOverItLeavesItWaiting) {
    StartBeforeTheCharacter();
    Roll(2);
    WalkTo(PastHakodate);
    WaitForTurn();

    EXPECT_EQ(Registrations(), 0);
    ASSERT_TRUE(Character());
    EXPECT_TRUE(Character()->GetVisible());
}

TEST_F(MissionCharacterJourney, ACharactersLaterMissionWaitsHiddenAtItsOwnStation) {
    constexpr int FlowersFirst = 7300001;
    constexpr int GardenLater = 7310401;
    StartTurns();
    MapCharacterController& characters = *MapCharacterController::Instance();
    // The later mission is handed over first, so the order of these calls cannot be what makes the
    // first one visible.
    characters.SetNewMapCharacter(GardenLater);
    characters.SetNewMapCharacter(FlowersFirst);
    characters.Initialize();

    const Ref<MapCharacterPiece> later = characters.SearchMapCharacter(GardenLater);
    ASSERT_TRUE(later);
    EXPECT_TRUE(characters.SearchMapCharacter(FlowersFirst)->GetVisible());
    EXPECT_FALSE(later->GetVisible());
    // A hidden piece does not count as standing on its cell, except for the lookup that ignores
    // visibility.
    EXPECT_FALSE(characters.IsMapCharacterOnPosition(later->Position));
    EXPECT_TRUE(characters.IsMapCharacterOnPositionIgnoreVisible(later->Position));

    characters.StartRoutine(characters.CheckAndCreateMapCharacter());
    EXPECT_FALSE(later->GetVisible()) << "It comes forward only once the first mission's piece has gone.";
}

} // namespace
