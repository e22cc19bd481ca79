#pragma once

#include "data/user/UserAvatarWearSetData.h"
#include "net/NetworkRequest.h"

// The calls that load the player's outfit parts and sets, and save the sets.

/// The bonuses of the worn set as the server has computed them, in percent. The ids name the table rows that the
/// values come from; the client takes the values only.
struct CordeBonusInfo {
    struct DressBonusInfo {
        int dress_point_id = 0;
        int blue_red_add_id = 0;
        int blue_red_add_value = 0;
        int luckey_add_id = 0;
        int luckey_add_value = 0;
        int rosamel_sub_id = 0;
        int rosamel_sub_value = 0;
        int goal_reward_id = 0;
        int goal_reward_value = 0;
        int deco_harvest_id = 0;
        int deco_harvest_value = 0;
        FIELDS(dress_point_id, blue_red_add_id, blue_red_add_value, luckey_add_id, luckey_add_value, rosamel_sub_id,
               rosamel_sub_value, goal_reward_id, goal_reward_value, deco_harvest_id, deco_harvest_value)
    };

    struct SeriesBonusInfo {
        int corde_seriese_id = 0;
        int bonus_id = 0;
        int blue_coin_add = 0;
        int red_coin_add = 0;
        int red_coin_sub = 0;
        int luckey_coin_add = 0;
        int luckey_apple_add = 0;
        int rosamel_coin_sub = 0;
        int rosamel_apple_sub = 0;
        int goal_reward = 0;
        int deco_harvest = 0;
        FIELDS(corde_seriese_id, bonus_id, blue_coin_add, red_coin_add, red_coin_sub, luckey_coin_add, luckey_apple_add,
               rosamel_coin_sub, rosamel_apple_sub, goal_reward, deco_harvest)
    };

    DressBonusInfo DressBonus;
    std::vector<SeriesBonusInfo> SeriesBonus;
    FIELDS(DressBonus, SeriesBonus)
};

struct NWCordeListGet {
    static constexpr auto Path = "corde/having/list";
    static constexpr std::array Kept = {"HavingCorde"};
    using SendData = NoFields;

    struct Response {
        std::vector<int> HavingCorde;
        FIELDS(HavingCorde)
    };
};

struct NetworkRequestCordeListGet : NetworkRequest<NWCordeListGet> {
    void Perther(const Response& answer) override;
};

struct NWCordeSetGet {
    static constexpr auto Path = "corde/get";
    using SendData = NoFields;

    struct SetInfo {
        int SetId = 0; ///< 0 is the default set.
        std::vector<int> CordeSet;
        FIELDS(SetId, CordeSet)
    };

    struct ResultInfo {
        std::vector<SetInfo> CordeList;
        FIELDS(CordeList)
    };

    struct Response {
        std::vector<ResultInfo> Result;
        std::vector<CordeBonusInfo> Skill;
        FIELDS(Result, Skill)
    };
};

struct NetworkRequestCordeSetGet : NetworkRequest<NWCordeSetGet> {
    bool IsUsable(const Response& answer) const override { return !answer.Result.empty(); }
    void Perther(const Response& answer) override;
};

struct NWCordeChange {
    static constexpr auto Path = "corde/change";
    static constexpr std::array Required = {"Skill"};

    struct SendData {
        int corde_set_id = 0; ///< Counts from 1.
        FIELDS(corde_set_id)
    };

    struct Response {
        CordeBonusInfo Skill;
        FIELDS(Skill)
    };
};

/// Sends which set the profile has selected.
struct NetworkRequestCordeChange : NetworkRequest<NWCordeChange> {
    NetworkRequestCordeChange();
    void Perther(const Response& answer) override;
};

struct NWCordeSetChange {
    static constexpr auto Path = "corde/set";
    static constexpr std::array Required = {"Skill"};
    using Response = NWCordeChange::Response;

    struct SendData {
        int corde_set_id = 0;
        OutfitParts corde_set0{};
        OutfitParts corde_set1{};
        OutfitParts corde_set2{};
        OutfitParts corde_set3{};
        FIELDS(corde_set_id, corde_set0, corde_set1, corde_set2, corde_set3)
    };
};

/// Sends the profile's four sets and its selection as they are now. A success makes them the profile's.
struct NetworkRequestCordeSetChange : NetworkRequest<NWCordeSetChange> {
    NetworkRequestCordeSetChange();
    void Perther(const Response& answer) override;
};

/// Sends the sets as `edit` writes them into the profile. The profile keeps the change only once the server has it.
engine::RoutineOf<bool> SaveOutfitSets(std::function<void()> edit);
