// The pursuits of the player's towns: a placed decoration moved, turned round or stored, the decorations of a region
// stored all at once, and blocked land developed.
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/master/records/MasterFieldDevelopmentData.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "tools/soak/Soak.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using Decoration = std::shared_ptr<UserDecopartsData>;

constexpr int RegionClearer = MasterBoarditemsDefine::BOARDITEM_DECO_REMOVE_AREA;
/// Drags along the row of tools after which the region clearer is given up.
constexpr int MostScrollsToAnItem = 4;
/// How far a drag moves the row of tools, in screen pixels.
constexpr float ScrollOfTheTools = 500;
/// How far from the piece blocks are looked for, in cells along each axis: about a region's breadth.
constexpr int BlockReach = 60;
/// The placed decorations tried in a turn, one after the other, until one of them finds other land nearby.
constexpr size_t MostDecorationsTriedToMove = 4;

/// The decorations placed on the map that the player plays on; with `isToTurn`, only those that can be turned round.
std::vector<Decoration> PlacedDecorations(bool isToTurn) {
    std::vector<Decoration> placed;
    for (const Decoration& decoration : MyItems().GetDecopartsDataAllList()) {
        const auto* master = decoration->MasterData();
        const bool isOnThisMap = decoration->World == MyProfile().m_PlayWorld;
        if (!master || !isOnThisMap || (isToTurn && !master->EnableInvert)) continue;
        placed.push_back(decoration);
    }
    return placed;
}

/// Of the open regions that hold a placed decoration, the one that holds the fewest: a corner of his map that the
/// player sets about anew.
AreaDefs::Region LeastDecoratedRegion() {
    std::map<AreaDefs::Region, int> counts;
    for (const Decoration& decoration : PlacedDecorations(false)) {
        if (MyBoard().IsAreaOpened(decoration->Region)) ++counts[decoration->Region];
    }
    const auto fewest = std::ranges::min_element(counts, {}, [](const auto& count) { return count.second; });
    return fewest == counts.end() ? AreaDefs::Region::Non : fewest->first;
}

bool IsDevelopable(App::Vector2i cell) {
    const FieldMapController& map = Field();
    const auto* land = map.GetDecoMapping(cell.x, cell.y);
    if (!land || land->state != FieldMapController::DecoMappingState_Blocked) return false;
    const auto* block = map.GetBlockInfo(App::ToMapId(cell));
    const UserProfileData& profile = MyProfile();
    return block && MyBoard().IsAreaOpened(map.GetRegion(cell.x, cell.y)) && profile.m_UserLevel >= block->Rank &&
           profile.m_Coin >= block->Price;
}

/// The block of open land nearest the piece, within a region's breadth of it, whose level and coins the player has, or
/// none.
std::optional<App::Vector2i> NearestDevelopableBlock() {
    const App::Vector2i piece = Turn().PlayerPosition();
    std::optional<App::Vector2i> nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int x = piece.x - BlockReach; x <= piece.x + BlockReach; ++x) {
        for (int y = piece.y - BlockReach; y <= piece.y + BlockReach; ++y) {
            const int distance = std::abs(x - piece.x) + std::abs(y - piece.y);
            if (distance >= nearestDistance || !IsDevelopable({x, y})) continue;
            nearest = App::Vector2i{x, y};
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

// Taken up from the land, it is put down on the nearest other land where it can stand. One that others hem in is
// left where it stands, and another is tried.
void Soak::MoveADecoration() {
    std::vector<Decoration> placed = PlacedDecorations(false);
    if (placed.empty() || !m_Decorator.EnterDecorationPhase()) return;
    std::ranges::shuffle(placed, m_Random);
    if (placed.size() > MostDecorationsTriedToMove) placed.resize(MostDecorationsTriedToMove);
    for (const Decoration& chosen : placed) {
        if (MoveOntoOtherLand(*chosen)) break;
    }
    m_Decorator.LeaveDecorationPhase();
}

bool Soak::MoveOntoOtherLand(const UserDecopartsData& decoration) {
    bool isMoved = false;
    if (m_Decorator.OpenMenuOf(decoration)) {
        m_Play.MoveCursorOntoOtherLand();
        isMoved = Field().IsDecoBuilt() && Field().Cursol()->gridPos != decoration.Position && m_Decorator.Put();
        if (isMoved) AnswerTheField();
    }
    m_Decorator.CloseLayoutMenu();
    return isMoved;
}

// Turned round on its own land and put down where it stood.
void Soak::TurnADecoration() {
    const std::vector<Decoration> placed = PlacedDecorations(true);
    if (placed.empty() || !m_Decorator.EnterDecorationPhase()) return;
    const Decoration& chosen = placed[m_Random() % placed.size()];
    if (m_Decorator.OpenMenuOf(*chosen) && TapIfInReach("roll", 1)) {
        Wait(TouchGuardSeconds);
        if (Field().IsDecoBuilt() && m_Decorator.Put()) AnswerTheField();
    }
    m_Decorator.CloseLayoutMenu();
    m_Decorator.LeaveDecorationPhase();
}

// The layout menu's button for tidying away asks first.
void Soak::StoreADecoration() {
    const std::vector<Decoration> placed = PlacedDecorations(false);
    if (placed.empty() || !m_Decorator.EnterDecorationPhase()) return;
    const Decoration& chosen = placed[m_Random() % placed.size()];
    if (m_Decorator.OpenMenuOf(*chosen) && TapIfInReach("remove", 1) && ListenUntil(MenuDialogId::YesNo)) {
        TapIfInReach("yes", 1);
        AnswerTheField();
    }
    m_Decorator.CloseLayoutMenu();
    m_Decorator.LeaveDecorationPhase();
}

// The item asks first, then for the region, and whether that region is meant; it says so once the region is empty.
void Soak::StoreARegion() {
    const AreaDefs::Region region = LeastDecoratedRegion();
    if (region == AreaDefs::Region::Non || MyItems().GetBoardItemNum(RegionClearer) < 1) return;
    if (!OpenFromTheBoard("items", MenuDialogId::ItemUse) || !TapTheRegionClearer()) return;
    if (!ListenUntil(MenuDialogId::YesNo) || !TapIfInReach("yes", 1)) return;
    if (!ListenUntil(MenuDialogId::SelectExchangeItem)) return;
    const std::string name = Master().GetText(TextCategory::AreaName, static_cast<int>(region));
    if (TapIfInReach(name, 1)) AnswerBackTo(MenuDialogId::ItemUse, {"yes", "ok", "OK"});
}

bool Soak::TapTheRegionClearer() {
    TapIfInReach("どうぐ", 1);
    Wait(TouchGuardSeconds);
    const std::string clearer = fmt::format("item{}", RegionClearer);
    for (int scroll = 0; scroll < MostScrollsToAnItem; ++scroll) {
        if (TapIfInReach(clearer, 1)) return true;
        const auto row = ReachOf("MenuDialogItemUse/grid").point;
        if (!row) return false;
        Drag(*row, *row - Vec2(ScrollOfTheTools, 0));
        Wait(TouchGuardSeconds);
    }
    return false;
}

// A tap on the block offers its development; the development's notice follows.
void Soak::DevelopABlock() {
    const std::optional<App::Vector2i> block = NearestDevelopableBlock();
    if (!block || !m_Decorator.EnterDecorationPhase()) return;
    m_Decorator.TapCell(*block);
    if (ListenUntil(MenuDialogId::LevelingGround) && TapIfInReach("MenuDialogLevelingGround/buttons/yes", 1))
        AnswerTheField();
    m_Decorator.LeaveDecorationPhase();
}

// An error may lead to the title, where no field is left.
void Soak::AnswerTheField() {
    TapOnUntil({"ok", "OK"}, [this] {
        if (!FieldMapController::isExist()) return true;
        const MenuDialogId shown = ReadyDialog();
        const bool isLeft = shown == MenuDialogId::None || shown == MenuDialogId::LayoutMenu;
        return isLeft && !Field().BuiltWait();
    });
}
