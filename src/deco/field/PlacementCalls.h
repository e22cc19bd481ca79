#pragma once

#include "foundation/Vector2i.h"
#include "net/NetworkRequest.h"

#include <optional>

// The calls that place decorations on the field, take them back, and develop blocked land.

/// Build and move send the same fields.
struct DecoPlacementSendData {
    int world_id = 0;
    int id = 0;       ///< The decoration's unique id.
    int reversal = 0; ///< 1 mirrored.
    int map_id = 0;   ///< The anchor cell.
    std::vector<int> site;
    FIELDS(world_id, id, reversal, map_id, site)
};

struct DecoPlacementResponse {
    struct UserInfo {
        int apples_num = 0; ///< Not applied: the layout menu takes the cost off itself.
        FIELDS(apples_num)
    };
    UserInfo User_info;
    std::string last_harvest_date; ///< The server's time of the placement, when it restarted the harvest clock.
    FIELDS(User_info, last_harvest_date)
};

struct NWDecoBuild {
    static constexpr auto Path = "deco/build";
    using SendData = DecoPlacementSendData;
    using Response = DecoPlacementResponse;
};

struct NWDecoMove {
    static constexpr auto Path = "deco/movement";
    using SendData = DecoPlacementSendData;
    using Response = DecoPlacementResponse;
};

/// Reports a build or move to the usage log, with the happy points from before it.
template <class Transport>
struct NetworkRequestDecoPlacement : NetworkRequest<Transport> {
    NetworkRequestDecoPlacement(int worldId, int uniqueId, bool flip, int pos_x, int pos_y, std::vector<int> fieldList)
        : NetworkRequest<Transport>(worldId, uniqueId, flip ? 1 : 0, App::ToMapId({pos_x, pos_y}),
                                    std::move(fieldList)),
          m_Cell{pos_x, pos_y} {}

    void Perther(const typename Transport::Response&) override;

private:
    App::Vector2i m_Cell;
};

using NetworkRequestDecoBuild = NetworkRequestDecoPlacement<NWDecoBuild>;
using NetworkRequestDecoMove = NetworkRequestDecoPlacement<NWDecoMove>;

struct NWDecoFlip {
    static constexpr auto Path = "deco/reverse";
    struct SendData {
        int id = 0;
        int reversal = 0;
        FIELDS(id, reversal)
    };
    using Response = NoFields;
};
using NetworkRequestDecoFlip = NetworkRequest<NWDecoFlip>;

struct NWDecoRemove {
    static constexpr auto Path = "deco/removal";
    struct SendData {
        int id = 0;
        FIELDS(id)
    };
    using Response = NoFields;
};
using NetworkRequestDecoRemove = NetworkRequest<NWDecoRemove>;

struct NWDecoRemoveArea {
    static constexpr auto Path = "deco/removal/region";
    struct SendData {
        int world_id = 0;
        int region = 0;
        FIELDS(world_id, region)
    };
    using Response = NoFields;
};

/// Uses up one area-removal item.
struct NetworkRequestDecoRemoveArea : NetworkRequest<NWDecoRemoveArea> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response&) override;
};

/// The server has developed the block whenever it answers with success: an answer without the player's record has
/// taken the block's price all the same.
struct NWFieldDevelopment {
    static constexpr auto Path = "field/development";
    struct SendData {
        int map_id = 0;
        FIELDS(map_id)
    };
    struct UserInfo {
        std::int64_t mode = 0;
        std::string password; ///< Neither applied nor logged.
        std::string user_name;
        int user_level = 0;
        int exp_point = 0;
        int happy_point = 0;
        int happy_point_max = 0;
        int purrel_coins_num = 0;
        int apples_num = 0;
        int purrel_gems_num = 0;
        int movable_count_remain = 0;
        int movable_count_max = 0;
        int dice_ticket_num = 0;
        std::string last_movable_count_update;
        std::optional<int> current_coordi_no; ///< None keeps the worn set.
        int current_world_no = 0;
        FIELDS(mode, password, user_name, user_level, exp_point, happy_point, happy_point_max, purrel_coins_num,
               apples_num, purrel_gems_num, movable_count_remain, movable_count_max, dice_ticket_num,
               last_movable_count_update, current_coordi_no, current_world_no)
    };
    struct Response {
        UserInfo User_info;
        FIELDS(User_info)
    };
};

/// Takes the profile from the answer, and logs the coins spent. An answer without the player's record takes PRICE.
struct NetworkRequestFieldDevelopment : NetworkRequest<NWFieldDevelopment> {
    NetworkRequestFieldDevelopment(int mapId, int price);
    void Perther(const Response& answer) override;
};
