#pragma once

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/DecoInfo.h"
#include "deco/field/GridPanelDeco.h"
#include "deco/harvest/DecoBatchRender.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "server/Feature.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"
#include "ui/hud/FooterController.h"
#include "ui/hud/HeaderController.h"
#include "ui/screens/MenuDialogManager.h"

#include <fmt/format.h>

/// The decorations and the land of the field, played with the finger.
class FieldJourney : public BoardJourney {
protected:
    using Cell = App::Vector2i;
    static constexpr int GardenHouse = 51000002; // 2 x 2, no harvest
    static constexpr int Tulips = 55000003;      // 1 x 1, 10 coins every 600 s
    static constexpr int TulipSeconds = 600;
    static constexpr int TulipCoins = 10;
    static constexpr int AppleTree = 55000002; // 1 x 1, 1 apple every 180 s, at most 10
    static constexpr int Cottage = 51000001;   // 1 x 1

    static FieldMapController& Map() { return *FieldMapController::Instance(); }
    static DecoCursol& Cursor() { return *Map().Cursol(); }

    static Vec2 ScreenOf(Cell cell) {
        const Vec3 world = Vec3(Map().GetWorldPosition(cell.x, cell.y), 0) + Map().GetObject().WorldPosition();
        return GameCameraController::Instance()->GetWorld2Screen(world.x, world.y);
    }

    /// The middle of the balloon over a decoration's cell.
    static Vec2 BalloonOf(Cell cell) {
        constexpr float BalloonHeight = 1.6f;
        const Vec3 world = Vec3(Map().GetWorldPosition(cell.x, cell.y), 0) + Map().GetObject().WorldPosition();
        return GameCameraController::Instance()->GetWorld2Screen(world.x, world.y + BalloonHeight);
    }

    /// Every picture that the header draws over the board.
    static std::vector<Rect> HeaderPictures() {
        std::vector<Rect> pictures;
        for (const Ref<Image>& image : FindComponent<HeaderController>()->GetObject().GetAllInChildren<Image>()) {
            pictures.push_back(ScreenRect(image->GetObject()));
        }
        return pictures;
    }

    /// Every picture that the header and the footer show over the board: counters, bars, side buttons, the dice.
    static std::vector<Rect> HudPictures() {
        const Rect screen = Rect::FromCorners(Vec2(0), Service<Screen>().Size());
        std::vector<Rect> pictures;
        for (Object* hud :
             {&FindComponent<HeaderController>()->GetObject(), &FindComponent<FooterController>()->GetObject()}) {
            for (const Ref<Image>& image : hud->GetAllInChildren<Image>()) {
                const Rect shown = ScreenRect(image->GetObject());
                const bool isBackdrop = shown.Contains(screen.Min()) && shown.Contains(screen.Max());
                if (image->IsActiveAndEnabled() && image->color.a > 0 && !isBackdrop) pictures.push_back(shown);
            }
        }
        return pictures;
    }

    /// The lowest edge of the header's pictures that stand within the balloon's width of a point of the screen.
    static float HeaderBottomAbove(const Rect& balloon, float x) {
        float bottom = Service<Screen>().Size().y;
        for (const Rect& picture : HeaderPictures()) {
            const bool isAbove = picture.Max().x > x - balloon.width / 2 && picture.Min().x < x + balloon.width / 2;
            if (isAbove && picture.Max().y > Service<Screen>().Size().y / 2) bottom = std::min(bottom, picture.Min().y);
        }
        return bottom;
    }

    /// The points, just under the header on its left and on its right, at which a balloon's foot of `rise` stands when
    /// its head would reach under the header's lowest parts there.
    static std::vector<Vec2> PointsJustUnderTheHeader(const Rect& balloon, float rise) {
        const float screenWidth = Service<Screen>().Size().x;
        std::vector<Vec2> points;
        for (const float x : {screenWidth * 0.35f, screenWidth * 0.94f}) {
            points.emplace_back(x, HeaderBottomAbove(balloon, x) - balloon.height - rise / 2);
        }
        return points;
    }

    /// Fails where the balloon lies under one of the header's pictures.
    static void ExpectClearOfTheHeader(const Rect& balloon, float x) {
        for (const Rect& picture : HeaderPictures()) {
            EXPECT_FALSE(balloon.Overlaps(picture))
                << fmt::format("at x {}: the balloon from y {} to {} lies under a picture from y {} to {}", x,
                               balloon.Min().y, balloon.Max().y, picture.Min().y, picture.Max().y);
        }
    }

    /// Clear of the header, the footer and the layout menu's buttons below the cursor.
    static bool IsInView(Cell cell) {
        const Vec2 point = OnBaseScreen(ScreenOf(cell));
        return point.x > 250 && point.x < 1080 && point.y > 360 && point.y < 560;
    }

    static bool IsFreeLand(Cell cell) {
        const auto* land = Map().GetDecoMapping(cell.x, cell.y);
        return land && land->index >= 0 && land->state == FieldMapController::DecoMappingState_CanUse &&
               MyBoard().IsAreaOpened(Map().GetRegion(cell.x, cell.y)) && !Map().GetGrid(cell);
    }

    /// Taps the layout menu's "put" while the server refuses the next `path` call, answers the error, and waits for
    /// the field to settle again.
    void PutWhileRefusing(const char* path) {
        Server().AddFault({.path = path, .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
        Tap("put");
        WaitForDialog(MenuDialogId::Decide);
        Tap("ok");
        WaitUntil("the field to settle after the refusal", [] { return !Map().BuiltWait(); });
        Wait(0.5f);
    }

    /// The cells of a square footprint, as the map lays them out.
    static std::vector<Cell> Square(Cell anchor, int side) {
        std::vector<Cell> cells;
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                cells.push_back({anchor.x - i, anchor.y + j});
            }
        }
        return cells;
    }

    static int PriceOf(const std::vector<Cell>& cells) {
        int price = 0;
        for (const Cell cell : cells) {
            if (!MyBoard().IsHaveFieldOwnership(cell.x, cell.y)) price += Map().GetDecoMapping(cell.x, cell.y)->price;
        }
        return price;
    }

    /// Anchors in view whose square footprint is free land, and whose price passes the test.
    static std::vector<Cell> FreeSpots(int side, const std::function<bool(int)>& isPriceWanted = {},
                                       const std::function<bool(Cell)>& isWhere = IsInView) {
        std::vector<Cell> spots;
        for (int y = 0; y < 172; ++y) {
            for (int x = 0; x < 226; ++x) {
                const std::vector<Cell> cells = Square({x, y}, side);
                if (!isWhere({x, y}) || !std::ranges::all_of(cells, IsFreeLand)) continue;
                if (!isPriceWanted || isPriceWanted(PriceOf(cells))) spots.push_back({x, y});
            }
        }
        return spots;
    }

    static void Give(server::Player& player, int masterId, int count) {
        for (int copy = 0; copy < count; ++copy) {
            player.State<server::Decorations>().Add(masterId, player.game.now);
        }
    }

    template <class T>
    T FromServer(const std::function<T(server::Player&)>& read) {
        T value{};
        EditAccount([&](server::Player& player) { value = read(player); });
        return value;
    }

    int ServerApples() {
        return FromServer<int>([](server::Player& player) { return player.State<server::Wallet>().apples; });
    }

    int ServerCoins() {
        return FromServer<int>([](server::Player& player) { return player.State<server::Wallet>().coins; });
    }

    server::Decoration ServerDecoration(int id) {
        return FromServer<server::Decoration>(
            [id](server::Player& player) { return player.State<server::Decorations>().Get(id); });
    }

    std::set<int> ServerLand() {
        return FromServer<std::set<int>>(
            [](server::Player& player) { return player.State<server::Board>().ownedCells; });
    }

    std::set<int> ClientLand() {
        std::set<int> land;
        for (const auto& [mapId, cell] : MyBoard().FieldDataDictionary) {
            land.insert(mapId);
        }
        return land;
    }

    void EnterDecoration() {
        Tap("toDeco");
        WaitUntil("the open list", [] { return IsTextShown("もちもの"); });
        Wait(1);
    }

    /// Opens the layout menu of a stored copy from the list, with its cursor.
    void TakeFromList(const std::string& cell) {
        Tap(cell);
        WaitForDialog(MenuDialogId::LayoutMenu);
        WaitUntil("the cursor", [] { return Map().IsActivateDecoCursol(); });
        Wait(1);
    }

    void WaitForPlacement(const std::string& path, int calls) {
        WaitUntil(path, [&] { return CallCount(path) == calls && !Map().BuiltWait(); });
        Wait(0.5f);
    }

    /// Carries the cursor with the finger until it stands on `target`.
    void DragCursorTo(Cell target) {
        const Vec2 from(Cursor().screenPos);
        Drag(from, from + ScreenOf(target) - ScreenOf(Cursor().gridPos));
        Wait(0.5f);
    }

    /// Closes the layout menu when it is still open, and puts the list away, so that the land can be tapped.
    void CloseMenu() {
        if (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu)) {
            Tap("MenuDialogLayoutMenu/body/buttons/close");
            WaitForNoDialog();
            Wait(0.5f);
        }
        if (IsTextShown("配置中を見る")) {
            Tap("toggle");
            Wait(0.5f);
        }
    }

    /// Drags the field until the cell stands in the middle of the screen.
    void BringIntoView(Cell cell) { DragCellTo(cell, ScreenMiddle() + Vec2(0, 45)); }

    /// Drags the field, from around the middle of the screen, until the cell stands within `reach` pixels of `point`.
    void DragCellTo(Cell cell, Vec2 point, float reach = 40) {
        const Vec2 middle = ScreenMiddle() + Vec2(0, 45);
        for (int drag = 0; drag < 8 && glm::distance(ScreenOf(cell), point) > reach; ++drag) {
            const Vec2 move = glm::clamp(point - ScreenOf(cell), Vec2(-400, -200), Vec2(400, 200));
            Drag(middle - move / 2.0f, middle + move / 2.0f, 10);
            Wait(0.5f);
        }
    }

    void OpenMenuOf(Cell cell) {
        TapAt(ScreenOf(cell));
        WaitForDialog(MenuDialogId::LayoutMenu);
        WaitUntil("the cursor", [] { return Map().IsActivateDecoCursol(); });
        Wait(0.5f);
    }

    /// Land of the first region near the start, in a row along x, that nothing stands on.
    /// Starts with three tulips in a row on the open land, each ripe with its 10 coins, and gives their cells.
    std::vector<Cell> StartWithRipeTulips() {
        std::vector<Cell> row;
        StartTurns([&row](server::Player& player) {
            row = LandInARow(player, 3);
            for (const Cell cell : row) {
                Plant(player, Tulips, cell, player.game.now - TulipSeconds);
            }
        });
        return row;
    }

    static std::vector<Cell> LandInARow(server::Player& player, int count) {
        std::set<int> land;
        for (const server::Json& row : player.game.tables.Rows("map_sample_fields")) {
            const bool isPlain = row.value("type", 0) == 1 && row.value("eventParamId", 0) == 0;
            if (isPlain && row.value("Region", 0) == 1) land.insert(server::MapId(row["pos"]["x"], row["pos"]["y"]));
        }
        for (int distance = 1; distance < 8; ++distance) {
            for (int y = 128 - distance; y <= 128 + distance; ++y) {
                const int x = 107 - distance;
                std::vector<Cell> cells;
                for (int step = 0; step < count && land.contains(server::MapId(x + step, y)); ++step) {
                    cells.push_back({x + step, y});
                }
                if (std::ssize(cells) == count) return cells;
            }
        }
        return {};
    }

    /// The free plain land of the first region nearest to the start, nearest first.
    static std::vector<Cell> LandNearStart(server::Player& player, int count) {
        std::vector<Cell> land;
        for (const server::Json& row : player.game.tables.Rows("map_sample_fields")) {
            const bool isPlain = row.value("type", 0) == 1 && row.value("eventParamId", 0) == 0;
            if (isPlain && row.value("Region", 0) == 1) land.push_back({row["pos"]["x"], row["pos"]["y"]});
        }
        const auto distance = [](Cell cell) { return std::abs(cell.x - 107) + std::abs(cell.y - 128); };
        std::ranges::sort(land, {}, distance);
        land.resize(std::min<size_t>(land.size(), static_cast<size_t>(count)));
        return land;
    }

    static int Plant(server::Player& player, int masterId, Cell cell, server::Time harvestedAt) {
        server::Decoration& decoration = player.State<server::Decorations>().Add(masterId, harvestedAt);
        decoration.world = player.State<server::Profile>().world;
        decoration.region = 1;
        decoration.x = cell.x;
        decoration.y = cell.y;
        player.State<server::Board>().ownedCells.insert(server::MapId(cell.x, cell.y));
        return decoration.id;
    }

    /// Starts with stored garden houses and apples, and takes the first house from the list onto the cursor.
    int TakeGardenHouse(int copies, int apples) {
        StartTurns([&](server::Player& player) {
            Give(player, GardenHouse, copies);
            player.State<server::Wallet>().apples = apples;
        });
        EnterDecoration();
        TakeFromList("(" + std::to_string(copies) + ")");
        return Cursor().CurrentUniqueId();
    }

    /// Watches each gain balloon until the last has gone: none may lie over a picture of the HUD, and each rises from
    /// one of the points that `sources` gives at that moment, within a balloon's width of it.
    void WatchTheGains(const std::function<std::vector<Vec2>()>& sources, const std::string& look) {
        bool isLookedAt = false;
        while (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet)) {
            for (const Ref<Object>& balloon : FindAll("MenuDialogItemGet/popUp/Balloon")) {
                const Rect gain = ScreenRect(*balloon);
                if (gain.width < 1) continue;
                const Vec2 foot(gain.Center().x, gain.Min().y);
                const auto isNear = [&](Vec2 source) { return glm::distance(foot, source) < gain.width; };
                ASSERT_TRUE(std::ranges::any_of(sources(), isNear))
                    << fmt::format("the gain at {}, {} rose far from where it was made", foot.x, foot.y);
                for (const Rect& part : HudPictures()) {
                    ASSERT_FALSE(gain.Overlaps(part)) << fmt::format(
                        "the gain from x {} to {}, y {} to {} lies over a part of the HUD from x {} to {}, "
                        "y {} to {}",
                        gain.Min().x, gain.Max().x, gain.Min().y, gain.Max().y, part.Min().x, part.Max().x,
                        part.Min().y, part.Max().y);
                }
            }
            const auto grown = [](const Ref<Object>& balloon) { return balloon->LocalScale().x >= 1; };
            if (!isLookedAt && std::ranges::any_of(FindAll("MenuDialogItemGet/popUp/Balloon"), grown)) {
                Look(look);
                isLookedAt = true;
            }
            Step();
        }
    }

    void ExpectHoldingsAsOnServer() {
        EXPECT_EQ(MyProfile().m_Apple, ServerApples());
        EXPECT_EQ(MyProfile().m_Coin, ServerCoins());
        EXPECT_EQ(ClientLand(), ServerLand());
    }
};
