#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/SingletonComponent.h"

/// Carries the prizes from the gacha scene back to the board.
class GachaResult : public App::SingletonComponent<GachaResult> {
public:
    struct GetGachaData {
        GetGachaData(int id, MenuDefs::ItemType type, int count, int isNew)
            : MasterId(id), ItemType(type), Count(count), IsNew(isNew != 0) {}

        int MasterId = 0;
        MenuDefs::ItemType ItemType{}; ///< The category as the answer sent it.
        int Count = 0;
        bool IsNew = false;
    };

    /// Makes the one that outlives the scene switch, unless there is one.
    static void Create();
    void DestroyResult();

    /// In the order of the server's answer.
    std::vector<GetGachaData> ItemGetList;

private:
    DESCRIBED;
};
