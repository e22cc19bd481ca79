#pragma once

#include "data/wire/DecoRow.h"
#include "net/NetworkRequest.h"

// The calls that load what the player owns: decorations, crystals and land.

struct NWDecoListGet {
    static constexpr auto Path = "user/deco/list";
    static constexpr std::array Kept = {"DecoList"};
    using SendData = NoFields;

    struct Response {
        std::vector<DecoRow> DecoList;
        FIELDS(DecoList)
    };
};

struct NetworkRequestDecoListGet : NetworkRequest<NWDecoListGet> {
    void Perther(const Response& answer) override;
};

struct NWCrystalGet {
    static constexpr auto Path = "crystal/list";
    static constexpr std::array Kept = {"CrystalList"};
    using SendData = NoFields;

    struct Row {
        static constexpr bool IsSentWhole = true; ///< A row that lacks a key is damaged.
        int crystal_id = 0;
        int crystal_num = 0;
        FIELDS(crystal_id, crystal_num)

        /// The crystal ID as the device holds it, if it does.
        static std::optional<Row> Held(int id);
    };

    struct Response {
        std::vector<Row> CrystalList;
        FIELDS(CrystalList)
    };
};

struct NetworkRequestCrystalGet : NetworkRequest<NWCrystalGet> {
    void Perther(const Response& answer) override;
};

struct NWFieldListGet {
    static constexpr auto Path = "user/field/list";
    static constexpr std::array Kept = {"FieldList"};
    using SendData = NoFields;

    struct Response {
        std::vector<int> field_list; ///< The map ids of the cells the player owns.

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("FieldList", field_list);
        }
    };
};

struct NetworkRequestFieldListGet : NetworkRequest<NWFieldListGet> {
    void Perther(const Response& answer) override;
};
