#pragma once

#include "data/defs/GameDefs.h"
#include "data/defs/MenuDefs.h"
#include "net/NetworkRequest.h"

#include <optional>

// The calls that sell decorations, apples and crystals for coins, and ask what one is worth. A sale answered with
// success has sold: an answer that leaves out the player's record has taken what was sold and paid its price.

struct NWDecoSale {
    static constexpr auto Path = "deco/sale";
    static constexpr std::array Required = {"SaleDecoList"};

    struct SendData {
        std::vector<int> id_list; ///< Unique ids.
        int preview = 0;          ///< 1 only asks the price.
        FIELDS(id_list, preview)
    };

    struct CoinsInfo {
        int purrel_coins_num = 0;
        FIELDS(purrel_coins_num)
    };

    struct SaleDeco {
        int id = 0;
        int price = 0;
        FIELDS(id, price)
    };

    struct Response {
        std::optional<CoinsInfo> User_info;
        std::vector<SaleDeco> SaleDecoList;
        FIELDS(User_info, SaleDecoList)

        /// The coins that the player holds after the answer: the record's, or else what was held and the prices.
        int CoinsAfter() const;
    };

    /// What a sale brought, or what a price check found.
    struct Result {
        int GainedCoins = 0; ///< What the answer adds to the player's coins.
        std::vector<SaleDeco> sale_deco_list;

        Result() = default;
        /// Made before the answer is written into the profile, whose coins are still those from before.
        explicit Result(const Response& answer);
    };
};

/// Sells decorations, or with the preview flag only prices them. The caller deletes the sold copies itself.
struct NetworkRequestDecoSale : NetworkRequest<NWDecoSale> {
    NetworkRequestDecoSale(std::vector<int> uniqueIds, bool priceCheckOnly)
        : NetworkRequest(std::move(uniqueIds), priceCheckOnly ? 1 : 0) {}

protected:
    void Perther(const Response& answer) override;
};

struct NWSaleApple {
    static constexpr auto Path = "sale/apple";
    static constexpr std::array Required = {"Price"};

    struct SendData {
        int count = 0;
        FIELDS(count)
    };

    struct WalletInfo {
        int apples_num = 0;
        int purrel_coins_num = 0;
        FIELDS(apples_num, purrel_coins_num)
    };

    struct Response {
        std::optional<WalletInfo> User_info;
        int Price = 0; ///< Coins received.
        FIELDS(User_info, Price)
    };
};

struct NetworkRequestSaleApple : NetworkRequest<NWSaleApple> {
    explicit NetworkRequestSaleApple(int count) : NetworkRequest(count) {
        SetPrice(PriceIn(MenuDefs::PaymentType::Apple, count));
    }

protected:
    void Perther(const Response& answer) override;
};

struct NWSaleCrystal {
    static constexpr auto Path = "sale/crystal";
    static constexpr std::array Required = {"Price", "CrystalId", "CrystalNum"};

    struct SendData {
        int crystal_id = 0;
        int count = 0;
        FIELDS(crystal_id, count)
    };

    struct Response {
        std::optional<NWDecoSale::CoinsInfo> User_info;
        int Price = 0;
        int CrystalId = 0;
        int CrystalNum = 0; ///< Left after the sale.
        FIELDS(User_info, Price, CrystalId, CrystalNum)
    };
};

struct NetworkRequestSaleCrystal : NetworkRequest<NWSaleCrystal> {
    using NetworkRequest::NetworkRequest;

protected:
    void Perther(const Response& answer) override;
};

struct NWSalePrice {
    static constexpr auto Path = "sale/price";
    static constexpr std::array Required = {"Price"};

    struct SendData {
        GameDefs::RewardItemType category{};
        int item_id = 0;
        FIELDS(category, item_id)
    };

    struct Response {
        int Price = 0; ///< Coins for one.
        FIELDS(Price)
    };
};

using NetworkRequestSalePrice = NetworkRequest<NWSalePrice>;
