/*
 * Keeps the board's layer numbers in one place and registers their names with the engine.
 */
#include "data/defs/LayerDefs.h"

namespace LayerDefs {
namespace {

constexpr int Field = 8;
constexpr int Dice = 9;
constexpr int UIEffect = 10;

// Initialised for its side effect; a false result skips the names after it.
const bool areNamed =
    engine::NameLayer(Field, "Field") && engine::NameLayer(Dice, "Dice") && engine::NameLayer(UIEffect, "UIEffect");

} // namespace

int LayerUIEffect() {
    return UIEffect;
}

int LayerField() {
    return Field;
}

int LayerDice() {
    return Dice;
}

engine::LayerMask LayerMaskField() {
    return engine::MaskOf(Field);
}

} // namespace LayerDefs
