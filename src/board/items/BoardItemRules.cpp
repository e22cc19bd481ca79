/*
 * Tells what an item does to the dice, when its effect ends and which item it conflicts with, and
 * changes the board map for the items that show there. The answers on dice and arrival come from
 * two constant tables, the others from comparing ids. ApplyToMap and TakeOffMap are a pair: an
 * effect added to one needs its counterpart in the other.
 */
#include "board/items/BoardItemRules.h"

#include "board/scene/map/FieldMapController.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"

#include <map>
#include <set>

namespace BoardItemRules {
namespace {

using namespace MasterBoarditemsDefine;
using GameDefs::DiceType;

// Being listed is what makes ChangesDice true, so BOARDITEM_DICE_DOUBLE is here although its setup
// is the default one. Omitted members keep their default of 1, and the second number is the count:
// BOARDITEM_DICE_ADD_1 gives two dice and BOARDITEM_DICE_ADD_2 three.
const std::map<int, DiceSetup> DiceSetups = {
    {BOARDITEM_DICE_1, {DiceType::Fixed1, 1, 1}},   {BOARDITEM_DICE_2, {DiceType::Fixed2, 1, 2}},
    {BOARDITEM_DICE_3, {DiceType::Fixed3, 1, 3}},   {BOARDITEM_DICE_4, {DiceType::Fixed4, 1, 4}},
    {BOARDITEM_DICE_5, {DiceType::Fixed5, 1, 5}},   {BOARDITEM_DICE_6, {DiceType::Fixed6, 1, 6}},
    {BOARDITEM_DICE_1_3, {DiceType::Fixed1_3}},     {BOARDITEM_DICE_4_6, {DiceType::Fixed4_6}},
    {BOARDITEM_DICE_DOUBLE, {DiceType::Default}},   {BOARDITEM_DICE_ADD_1, {DiceType::Default, 2}},
    {BOARDITEM_DICE_ADD_2, {DiceType::Default, 3}}, {BOARDITEM_ROSAMEL_DICE_1_3, {DiceType::Fixed1_3}},
};

const std::set<int> LiftedOnArrival = {
    BOARDITEM_ROSAMEL_DICE_1_3,    BOARDITEM_ROSAMEL_ADD_RED,        BOARDITEM_ROSAMEL_BLOCK_BLUE,
    BOARDITEM_ROSAMEL_BLOCK_SHOP,  BOARDITEM_ROSAMEL_INFLATION_DECO, BOARDITEM_ROSAMEL_BLOCK_ROOT,
    BOARDITEM_LUCKY_JUST_STOP,     BOARDITEM_ROSAMEL_GOAL_HIDDEN,    BOARDITEM_ROSAMEL_ITEM_DISABLED,
    BOARDITEM_ROSAMEL_BLOCK_PETIT,
};

// Also null while the map exists but is not yet initialized, so callers need only one check.
Ref<FieldMapController> BuiltMap() {
    const Ref<FieldMapController> map = FieldMapController::Instance();
    return map && map->IsInitialized() ? map : Ref<FieldMapController>();
}

} // namespace

bool ChangesDice(int itemId) {
    return DiceSetups.contains(itemId);
}

DiceSetup DiceFor(int itemId) {
    return ChangesDice(itemId) ? DiceSetups.at(itemId) : DiceSetup();
}

bool MustBeOwned(int itemId) {
    // Relies on the numeric order of the ids: those between the two bounds, both included, are
    // exempt, apart from BOARDITEM_ROSAMEL_APPLE_DOWN.
    return itemId < BOARDITEM_ROSAMEL_DICE_1_3 || itemId > BOARDITEM_ROSAMEL_CHOICES_HALF ||
           itemId == BOARDITEM_ROSAMEL_APPLE_DOWN;
}

bool EndsOnArrival(int itemId) {
    return LiftedOnArrival.contains(itemId);
}

// Each pair is entered both ways, so that IsUseEffectItem refuses the second item whichever of the
// two came first.
int OppositeOf(int itemId) {
    switch (itemId) {
    case BOARDITEM_ROSAMEL_BLOCK_SHOP: return BOARDITEM_ROSAMEL_INFLATION_DECO;
    case BOARDITEM_ROSAMEL_INFLATION_DECO: return BOARDITEM_ROSAMEL_BLOCK_SHOP;
    case BOARDITEM_EFFECT_BLUE: return BOARDITEM_ROSAMEL_BLOCK_BLUE;
    case BOARDITEM_ROSAMEL_BLOCK_BLUE: return BOARDITEM_EFFECT_BLUE;
    default: return itemId;
    }
}

void ApplyToMap(int itemId) {
    const auto map = BuiltMap();
    if (!map) return;
    switch (itemId) {
    case BOARDITEM_ROSAMEL_ADD_RED: map->SetManyPetitGrid(MasterData::GridType::Red); break;
    case BOARDITEM_ROSAMEL_BLOCK_PETIT: map->SetManyPetitGrid(MasterData::GridType::Magenta); break;
    // The closed cells depend on where the player stands at the moment of this call.
    case BOARDITEM_ROSAMEL_BLOCK_ROOT: map->SetRoadClosedGrid(MyBoard().Position.x, MyBoard().Position.y, 1); break;
    case BOARDITEM_ROSAMEL_GOAL_HIDDEN: map->DistinationsVisible(false); break;
    default: break;
    }
}

void TakeOffMap(int itemId) {
    const auto map = BuiltMap();
    if (!map) return;
    switch (itemId) {
    case BOARDITEM_ROSAMEL_ADD_RED:
    // Both effects were laid out by SetManyPetitGrid, so they share one reset.
    case BOARDITEM_ROSAMEL_BLOCK_PETIT: map->ResetPetitGrid(); break;
    case BOARDITEM_ROSAMEL_BLOCK_ROOT: map->ResetRoadClosedGrid(); break;
    case BOARDITEM_ROSAMEL_GOAL_HIDDEN: map->DistinationsVisible(true); break;
    default: break;
    }
}

} // namespace BoardItemRules
