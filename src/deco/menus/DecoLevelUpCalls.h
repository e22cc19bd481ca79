#pragma once

#include "data/defs/MenuDefs.h"
#include "net/NetworkRequest.h"

/// Strengthens a decoration by spending apples and another copy of it.
struct NWDecoLevelUp {
    static constexpr auto Path = "deco/strengthen";
    static constexpr std::array Required = {"Deco"};

    struct SendData {
        int base_id = 0;     ///< Unique id of the copy that grows.
        int material_id = 0; ///< Unique id of the copy that is used up.
        FIELDS(base_id, material_id)
    };

    struct ApplesInfo {
        int apples_num = 0;
        FIELDS(apples_num)
    };

    struct Deco {
        int id = 0;
        int level = 0;
        FIELDS(id, level)
    };

    struct Response {
        ApplesInfo User_info;
        Deco Deco;
        FIELDS(User_info, Deco)
    };
};

/// Takes the apples and the base's new level from the answer; the caller deletes the material. An answer without the
/// player's record takes APPLES off, as the server has.
struct NetworkRequestDecoLevelUp : NetworkRequest<NWDecoLevelUp> {
    NetworkRequestDecoLevelUp(int baseId, int materialId, int apples) : NetworkRequest(baseId, materialId) {
        SetPrice(PriceIn(MenuDefs::PaymentType::Apple, apples));
    }

protected:
    void Perther(const Response& answer) override;
};
