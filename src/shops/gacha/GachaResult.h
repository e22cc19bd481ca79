#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/SingletonComponent.h"

/// Carries the prizes from the gacha scene back to the board.
class GachaResult : public App::SingletonComponent<GachaResult> {
public:
    struct GetGachaData {
        int MasterId = 0;
        MenuDefs::ItemType ItemType{};
        int Count = 0;
        bool IsNew = false;
    };

    std::vector<GetGachaData> ItemGetList;
    void DestroyResult();
};
