/*
 * Applies the server's answers about outfits to the player's profile and item data, and saves
 * edited sets. The load calls overwrite the owned parts and the stored sets, and the calls that
 * carry bonuses end in ImportBonus, which writes into the set that m_SelectedWear names.
 * SaveOutfitSets goes the other way: it builds a request from a briefly edited profile, and the
 * request writes those sets back when it succeeds.
 */
#include "outfits/CordeCalls.h"

#include "app/platform/Analytics.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "foundation/Engine.h"

namespace {

UserAvatarWearSetData& WornSet() {
    return MyProfile().WearSet(MyProfile().m_SelectedWear);
}

// Both lists are in the order of AvatarDefs::TargetParameter.

OutfitBonus Percentages(const CordeBonusInfo::DressBonusInfo& rank) {
    // One rank value fills two neighbouring entries where it holds for both targets. The third
    // entry is 0 because the rank has no counterpart to a series' red_coin_sub.
    return {rank.blue_red_add_value, rank.blue_red_add_value, 0,
            rank.luckey_add_value,   rank.luckey_add_value,   rank.rosamel_sub_value,
            rank.rosamel_sub_value,  rank.deco_harvest_value, rank.goal_reward_value,
            rank.goal_reward_value};
}

OutfitBonus Percentages(const CordeBonusInfo::SeriesBonusInfo& series) {
    return {series.blue_coin_add,    series.red_coin_add,     series.red_coin_sub,      series.luckey_coin_add,
            series.luckey_apple_add, series.rosamel_coin_sub, series.rosamel_apple_sub, series.deco_harvest,
            series.goal_reward,      series.goal_reward};
}

// Adds the series up entry by entry: blue_coin_add values of 5 and 3 give 8 in the first entry.
// The rank's bonus stays a separate argument.
void ImportBonus(const CordeBonusInfo& bonus) {
    OutfitBonus sum{};
    for (const auto& series : bonus.SeriesBonus) {
        std::ranges::transform(sum, Percentages(series), sum.begin(), std::plus());
    }
    WornSet().BonusInport(Percentages(bonus.DressBonus), sum);
}

} // namespace

void NetworkRequestCordeListGet::Perther(const Response& answer) {
    // A complete answer replaces the list, so parts it no longer names disappear. When rows were
    // left out, the old parts stay and the answer is only added to them.
    if (!HasLeftRowsOut()) MyItems().ClearAvatarPartsData();
    for (const int partId : answer.HavingCorde) {
        MyItems().AddAvatarPartsData(partId, false);
    }
}

void NetworkRequestCordeSetGet::Perther(const Response& answer) {
    // Set ids count from 1 and the profile's sets from 0, so set 3 goes to index 2. IsUsable has
    // already ruled out an empty Result, which front() needs.
    for (const auto& [setId, parts] : answer.Result.front().CordeList) {
        if (setId == 0) MyProfile().AvatarWearDefaultSet(parts);
        if (setId > 0) MyProfile().AvatarWearSet(setId - 1, parts);
    }
    // Without a Skill entry a default CordeBonusInfo is imported, so the worn set gets zeros
    // instead of keeping old bonuses.
    ImportBonus(answer.Skill.empty() ? CordeBonusInfo() : answer.Skill.front());
}

NetworkRequestCordeChange::NetworkRequestCordeChange() : NetworkRequest(MyProfile().m_SelectedWear + 1) {}

void NetworkRequestCordeChange::Perther(const Response& answer) {
    ImportBonus(answer.Skill);
}

NetworkRequestCordeSetChange::NetworkRequestCordeSetChange()
    : NetworkRequest(MyProfile().m_SelectedWear + 1, MyProfile().AvatarWearDefaultGet(), MyProfile().AvatarWearGet(0),
                     MyProfile().AvatarWearGet(1), MyProfile().AvatarWearGet(2)) {}

void NetworkRequestCordeSetChange::Perther(const Response& answer) {
    using enum AvatarDefs::Parts;
    // Written from m_Param, not from the profile, because SaveOutfitSets has put the old sets back
    // by now. The selection must be taken over before ImportBonus, which looks up the worn set
    // through it.
    MyProfile().AvatarWearDefaultSet(m_Param.corde_set0);
    MyProfile().AvatarWearSet(0, m_Param.corde_set1);
    MyProfile().AvatarWearSet(1, m_Param.corde_set2);
    MyProfile().AvatarWearSet(2, m_Param.corde_set3);
    MyProfile().TakeSelectedWear(m_Param.corde_set_id);
    ImportBonus(answer.Skill);
    const UserAvatarWearSetData& worn = WornSet();
    Analytics::CustomEvent("SetupCorde", {{"Head_ID", worn.GetPartsID(Head)},
                                          {"Face_ID", worn.GetPartsID(Eyeware)},
                                          {"Tops_ID", worn.GetPartsID(Tops)},
                                          {"Bottoms_ID", worn.GetPartsID(Bottom)},
                                          {"Hand_ID", worn.GetPartsID(Hand)},
                                          {"Other_ID", worn.GetPartsID(Accessary)}});
}

RoutineOf<bool> SaveOutfitSets(std::function<void()> edit) {
    const auto sets = MyProfile().m_Wears;
    const auto defaults = MyProfile().m_DefaultWears;
    const int selected = MyProfile().m_SelectedWear;
    edit();
    // The constructor copies the edited sets into the request, so the profile can be restored
    // straight after. There is no suspension between edit and restore, and a failed call therefore
    // leaves the old sets in place.
    const auto request = std::make_shared<NetworkRequestCordeSetChange>();
    MyProfile().m_Wears = sets;
    MyProfile().m_DefaultWears = defaults;
    MyProfile().m_SelectedWear = selected;

    co_await Send(request);
    co_return static_cast<bool>(request->response());
}
