#include "shops/gacha/list/GachaItemData.h"

namespace {

/// The place of ENTRY in its gacha, from 0: the server's own number of the button where it names one, so that a
/// button whose entry was left out moves no other button onto its number; else its place among the entries, INDEX.
int ButtonIdOf(const NWGachaListGet::GachaInfo& entry, int index) {
    return entry.button >= 1 ? entry.button - 1 : index;
}

} // namespace

GachaItemData GachaItemData::FromLineup(const std::vector<NWGachaListGet::GachaInfo>& entries,
                                        const BannerInfo* banner) {
    GachaItemData item;
    if (entries.empty()) return item;
    const NWGachaListGet::GachaInfo& first = entries.front();
    MasterData::MasterGachaData& gacha = item.GachaData;
    gacha.Id = first.gacha_id;
    gacha.Type = static_cast<GachaDefs::GachaType>(first.gacha_type);
    gacha.StartDate = first.exist_start_date;
    gacha.EndData = first.exist_end_date;
    for (size_t index = 0; index < entries.size(); ++index) {
        const NWGachaListGet::GachaInfo& entry = entries[index];
        gacha.ButtonDataList.push_back({.GachaId = first.gacha_id,
                                        .ButtonId = ButtonIdOf(entry, static_cast<int>(index)),
                                        .GachaType = gacha.Type,
                                        .PlayType = static_cast<GachaDefs::PlayType>(entry.play_type),
                                        .CurrencyType = static_cast<GachaDefs::CurrencyType>(entry.currency),
                                        .Price = entry.price,
                                        .IsFree = entry.rest_free});
    }
    if (banner) item.BannerName = banner->image_path;
    return item;
}

const GachaItemData::ButtonData* GachaItemData::FindButton(GachaDefs::PlayType play,
                                                           GachaDefs::CurrencyType currency) const {
    const auto found = std::ranges::find_if(GachaData.ButtonDataList, [&](const ButtonData& button) {
        return button.PlayType == play && button.CurrencyType == currency;
    });
    return found == GachaData.ButtonDataList.end() ? nullptr : &*found;
}
