/*
 * Holds an enemy's figures as plain integers that start at 0; the struct neither checks ranges nor
 * computes anything.
 */
#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// An enemy.
struct MasterEnemyData {
    int Id = 0;
    int ImageID = 0;
    int HP = 0;
    int Attack = 0;
    int Defence = 0;
    int FirstAttackTurn = 0;
    int AttackTurn = 0;
    int SkillId = 0;
    FIELDS(Id, ImageID, HP, Attack, Defence, FirstAttackTurn, AttackTurn, SkillId)
};

} // namespace MasterData
