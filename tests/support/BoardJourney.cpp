/*
 * Carries out the longer steps of a test played on the board: starting with a prepared account,
 * measuring where map pictures are drawn, leaving windows by the back key, and watching windows
 * while they are open. The steps act through taps and keys and then wait for the dialog, scene or
 * turn they lead to. The measurements go through the game camera, so they need the board's scene.
 */
#include "tests/support/BoardJourney.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuDialogManager.h"

#include <set>

void BoardJourney::StartTurns(const std::function<void(server::Player&)>& setUp) {
    LaunchPrepared();
    // The account is changed before the board is entered, so that the board starts from the
    // changed state.
    if (setUp) EditAccount(setUp);
    EnterBoard();
    WaitForTurn();
}

Rect BoardJourney::DrawnAtFullSize(const SpriteRenderer& picture, Vec2 scale) {
    const Vec2 size = picture.sprite->WorldSize() * scale;
    // The position marks the pivot, not a corner. A picture of 2 by 2 with its pivot at (0.5, 0),
    // standing at (10, 5), has its lower left at (9, 5).
    const Vec2 lowerLeft = Vec2(picture.GetObject().WorldPosition()) - size * picture.sprite->Layout().pivot;
    const auto& camera = *GameCameraController::Instance();
    return Rect::FromCorners(camera.GetWorld2Screen(lowerLeft.x, lowerLeft.y),
                             camera.GetWorld2Screen(lowerLeft.x + size.x, lowerLeft.y + size.y));
}

Rect BoardJourney::DrawnBox(Object& object) {
    // Stays empty until the first picture, which then sets the box. Starting from an empty Rect
    // would stretch the box to the screen's origin.
    std::optional<Rect> box;
    for (const Ref<SpriteRenderer>& picture : object.GetAllInChildren<SpriteRenderer>()) {
        if (!picture->sprite) continue;
        // A mirrored picture has a negative scale; the absolute value keeps its size positive.
        const Rect drawn =
            DrawnAtFullSize(*picture, glm::abs(Vec2(picture->GetObject().WorldScale() * picture->scale)));
        box = box ? Rect::FromCorners(glm::min(box->Min(), drawn.Min()), glm::max(box->Max(), drawn.Max())) : drawn;
    }
    return box.value_or(Rect{});
}

void BoardJourney::WaitForTurnByBackKey() {
    constexpr auto DeclineQuitting = "MenuSysManager/question/panel/window/HorizontalLayout/cancel";
    constexpr int MostPresses = 60;
    // The state is checked before every press, so no key is pressed once the board waits for a
    // roll. The limit of 60 ends the loop if the board never gets there.
    for (int press = 0; press < MostPresses && !BoardPlay::IsWaitingForRoll(); ++press) {
        if (ReachOf(DeclineQuitting).point) {
            Tap(DeclineQuitting);
        } else {
            PressKey(Key::Back);
        }
        Wait(TouchGuardSeconds);
    }
    ASSERT_TRUE(BoardPlay::IsWaitingForRoll()) << "the back key left the board at " << Situation();
}

void BoardJourney::VisitTheTopOfTheRanking() {
    Tap("eventNotice");
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Tap("ranking");
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    Tap("トップ");
    Tap("LimitedEventRankingScrollItem/map");
    WaitForScene("OtherUserScene");
}

void BoardJourney::ExpectPicturesNamedAhead(MenuDialogId window, const DialogValue& openedWith) {
    const auto dialog = MenuDialogManager::Instance()->GetOpenDialog(window);
    ASSERT_TRUE(dialog);
    // Textures are compared, not sprites, because sprites on the same page are decoded together.
    std::set<const Texture*> named;
    for (const std::string& name : dialog->PicturesShownAtOpening(openedWith)) {
        if (const auto sprite = FindAsset<Sprite>(name)) named.insert(sprite->GetTexture().get());
    }
    // What the rest of the screen shows, such as the coin in the header, is on the device already.
    std::set<const Texture*> resident;
    World::Current().ForEachObject(Search::ActiveOnly, [&](Object& object) {
        const auto image = object.Get<Image>();
        // The window's own images are left out. Otherwise every picture it shows would count as
        // resident and the check could not fail.
        if (image && image->sprite && !object.IsUnder(dialog->GetObject()))
            resident.insert(image->sprite->GetTexture().get());
    });
    const auto pictures = dialog->GetObject().GetAllInChildren<MultiImageSelector>();
    // Without this, a window with no pictures would pass unchecked.
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        const auto& shown = picture->GetObject().Get<Image>()->sprite;
        ASSERT_TRUE(shown);
        const Texture* page = shown->GetTexture().get();
        EXPECT_TRUE(named.contains(page) || resident.contains(page)) << shown->Name();
    }
}

bool BoardJourney::WatchTheBalloonsLeaveTheFigureInSight(const std::string& shot) {
    bool isSeen = false;
    while (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet)) {
        // Measured again at every step, so that balloon and figure are compared as they stand at
        // the same moment.
        const Rect figure = GameCameraControllerUtil::GetPlayerScreenRect();
        for (const Ref<Object>& balloon : FindAll("MenuDialogItemGet/popUp/Balloon")) {
            const Rect shown = ScreenRect(*balloon);
            if (shown.width < 1) continue;
            EXPECT_FALSE(shown.Overlaps(figure))
                << "the balloon from y " << shown.Min().y << " to " << shown.Max().y << " lies over the figure from y "
                << figure.Min().y << " to " << figure.Max().y;
            // Ends the watch at the first overlap, so that one fault is not reported again at
            // every step.
            if (shown.Overlaps(figure)) return isSeen;
            // The exchange gives the old value, so only the first visible balloon is saved as a
            // picture.
            if (!std::exchange(isSeen, true)) Look(shot);
        }
        Step();
    }
    return isSeen;
}
