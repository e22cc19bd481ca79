#pragma once

#include "data/defs/GameDefs.h"
#include "data/defs/MenuDefs.h"
#include "net/NetworkRequest.h"

#include <optional>

// The calls that sell decorations, apples and crystals for coins, and ask what one is worth. A sale answered with
// success has sold: an answer that leaves out the player's record has taken what was sold and paid its price.

struct NWDecoSale {
    static constexpr auto Path = "deco/sale";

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
    /// The prices are the point of a price check; a sale has sold the copies that it named, whatever its list says.
    bool IsUsable(const Response&) const override { return m_Param.preview == 0 || !HasLeftRowsOut("SaleDecoList"); }
    void Perther(const Response& answer) override;
};

/// The price of a sale is not its point: the server has sold whenever it answers with success, and an answer that
/// leaves the price out has paid the price that the device asked.
struct NWSaleApple {
    static constexpr auto Path = "sale/apple";
    static constexpr std::array Kept = {"Price"};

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
        std::optional<int> Price; ///< Coins received.
        FIELDS(User_info, Price)
    };
};

/// What a sale of apples or crystals paid, as the answer says it, or else by the device's own reckoning.
class SaleOfCount {
public:
    /// A sale of COUNT at UNITPRICE coins each, as the last price check gave it.
    SaleOfCount(int count, int unitPrice);

    /// The coins that the answer's PRICE, or else its COINSAFTER, says were paid, or else the device's own
    /// reckoning; COINSBEFORE are those held before the sale.
    int PaidBy(std::optional<int> price, std::optional<int> coinsAfter, int coinsBefore) const;

    int Reckoned() const { return m_Reckoned; }
    CallGain Gain() const;

private:
    int m_Reckoned;
};

struct NetworkRequestSaleApple : NetworkRequest<NWSaleApple> {
    NetworkRequestSaleApple(int count, int unitPrice);

    /// The coins that the sale paid, once it is done.
    int Paid() const { return m_Paid; }

protected:
    void Perther(const Response& answer) override;

private:
    SaleOfCount m_Sale;
    int m_Paid = 0;
};

/// The same holds for a sale of crystals: an answer that leaves out the crystal's id or what is left of it has taken
/// the crystals that were sold.
struct NWSaleCrystal {
    static constexpr auto Path = "sale/crystal";
    static constexpr std::array Kept = {"Price", "CrystalNum"};

    struct SendData {
        int crystal_id = 0;
        int count = 0;
        FIELDS(crystal_id, count)
    };

    struct Response {
        std::optional<NWDecoSale::CoinsInfo> User_info;
        std::optional<int> Price;
        std::optional<int> CrystalId;  ///< Not read: the crystal sold is the one that the sale named.
        std::optional<int> CrystalNum; ///< Left after the sale.
        FIELDS(User_info, Price, CrystalId, CrystalNum)
    };
};

struct NetworkRequestSaleCrystal : NetworkRequest<NWSaleCrystal> {
    NetworkRequestSaleCrystal(int crystalId, int count, int unitPrice);

    /// The coins that the sale paid, once it is done.
    int Paid() const { return m_Paid; }

protected:
    void Perther(const Response& answer) override;

private:
    SaleOfCount m_Sale;
    int m_Paid = 0;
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
