#pragma once

#include "data/defs/MenuDefs.h"
#include "net/NetworkRequest.h"

#include <optional>

/// Strengthens a decoration by spending apples and another copy of it.
struct NWDecoLevelUp {
    static constexpr auto Path = "deco/strengthen";
    static constexpr std::array Kept = {"Deco"};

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
        std::optional<Deco> Deco;
        FIELDS(User_info, Deco)
    };
};

/// Takes the apples and the base's new level from the answer; the caller deletes the material. The server has
/// strengthened the base whenever it answers with success, so an answer without the player's record takes APPLES
/// off, and one without the decoration gives the base GROWN_LEVEL, the level that the strengthening reaches.
struct NetworkRequestDecoLevelUp : NetworkRequest<NWDecoLevelUp> {
    NetworkRequestDecoLevelUp(int baseId, int materialId, int apples, int grownLevel)
        : NetworkRequest(baseId, materialId), m_GrownLevel(grownLevel) {
        SetPrice(PriceIn(MenuDefs::PaymentType::Apple, apples));
    }

protected:
    void Perther(const Response& answer) override;

private:
    int m_GrownLevel;
};
