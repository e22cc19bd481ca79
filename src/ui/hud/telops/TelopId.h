#pragma once

/// The animated captions. The value is the place in the manager's list of templates.
enum class TelopId {
    None = -1,
    MissionOccured,
    RouletteBlueTitle,
    RouletteRedTitle,
    MultiTargetOccured,
    TargetCityChange,
    TurnStart,
    QuestClear,
    Win,
    BattleStart,
    EnemyTurn,
    PlayerTurn,
    GameOver,
    Damage01,
    DamageTotal01,
    Num
};
