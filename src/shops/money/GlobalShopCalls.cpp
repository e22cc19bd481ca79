/*
 * Converts the pack lineup into the records the shop lists, and stores the birthday answer in the
 * player's profile. Of walks the answer once and hands every entry to ToPack, which adds the name
 * id from the master data. Perther writes a value into the profile only if the answer really held
 * it.
 */
#include "shops/money/GlobalShopCalls.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"

namespace {

/// The only sale type that counts as a sale.
constexpr int SaleTypeSale = 1;

} // namespace

MasterData::MasterGameMoneyShopItemsData GlobalShopPacks::ToPack(const NWGlobalShopLineup::LineupInfo& info) {
    // The master record may be missing for a pack the server offers; the pack is still listed,
    // with a NameId of 0.
    const auto* master = Master().GetMasterMoneyShopItemsData(info.shop_contents_id);
    return {
        .Id = info.shop_contents_id,
        .IconId = info.icon_id,
        .NameId = master ? master->NameId : 0,
        .Category = info.category,
        .PaymentType = info.payment_type,
        .Price = info.price,
        .BaseValue = info.base_value,
        .BonusValue = info.bonus_value,
        .IsSale = info.sale_type == SaleTypeSale,
        .StoreId = info.store_id,
        .UseNameId = info.use_name_id,
        .Platform = static_cast<App::Env::PlatformType>(info.platform),
        .BuyEnable = info.buy_enable,
        .BuyNum = info.buy_num,
        .RestBuy = info.rest_buy,
        .LimitNum = info.limit_num,
        .SaleType = info.sale_type,
        .SaleValue = info.sale_value,
        .ExistStartDate = info.exist_start_date,
        .ExistEndDate = info.exist_end_date,
    };
}

GlobalShopPacks GlobalShopPacks::Of(const NWGlobalShopLineup::Response& answer) {
    GlobalShopPacks packs;
    for (const auto& info : answer.List) {
        // Whatever is not Gem lands in the coin list, so a new category would show up there until
        // it gets a branch of its own.
        auto& list = info.category == GameMoneyDefs::Category::Gem ? packs.gem_lineup_list : packs.coin_lineup_list;
        list.push_back(ToPack(info));
    }
    return packs;
}

void NetworkRequestBirthdayCheck::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    const auto take = [this](std::string_view key, int given, int& held) {
        // A value left out of the answer would read as its default 0. Writing that would, for
        // example, reset the month's payments to 0 and loosen the spending limit, so the held
        // value stays.
        if (!HasLeftRowsOut(key)) held = given;
    };
    take("BirthYear", answer.birth_year, profile.m_BirthYear);
    // The key must be spelled exactly as in VisitFields and Kept, since it is looked up by name.
    take("BirthdMonth", answer.birth_month, profile.m_BirthMonth);
    take("Age", answer.age, profile.m_UserAge);
    take("Total", answer.total, profile.m_TotalMonthPay);
}
