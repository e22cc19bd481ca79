#pragma once

#include "data/master/records/MasterGachaData.h"
#include "data/wire/BannerInfo.h"
#include "foundation/Engine.h"
#include "shops/gacha/GachaCalls.h"

/// One gacha of the lineup, with its buy buttons in the order that the server gave them.
struct GachaItemData {
    using ButtonData = MasterData::MasterGachaData::GachaButtonData;
    /// Takes the button that was tapped, and its place among the gacha's buttons.
    using BuyCallback = Callback<void(const ButtonData&, int)>;

    /// From the entries of one gacha, in answer order, and its banner if it has one.
    static GachaItemData FromLineup(const std::vector<NWGachaListGet::GachaInfo>& entries, const BannerInfo* banner);

    /// The first button that is played and paid so.
    const ButtonData* FindButton(GachaDefs::PlayType play, GachaDefs::CurrencyType currency) const;

    MasterData::MasterGachaData GachaData;
    std::string BannerName; ///< The path of the banner's picture.
    BuyCallback BuyAction;
};
