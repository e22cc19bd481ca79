#pragma once

#include "data/defs/GachaDefs.h"
#include "foundation/SingletonComponent.h"

/// Carries the tapped buy button from the gacha list on the board to the gacha scene.
class GachaActData : public App::SingletonComponent<GachaActData> {
public:
    /// Makes the one that outlives the scene switch, unless there is one.
    static void Create();
    void DestroyActData();

    int GachaButtonNum = 0; ///< The button's place in its gacha, from 1.
    int GachaId = 0;
    GachaDefs::GachaType GachaType{};
    GachaDefs::PlayType GachaPlayType{};
    GachaDefs::CurrencyType PaymentType{};
    int Price = 0; ///< What the play costs, 0 for a free one.

private:
    DESCRIBED;
};
