#pragma once

#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

// The calls of the gacha: the lineup, what one gacha gives, and a play.

struct NWGachaListGet {
    static constexpr auto Path = "gacha/list";
    using SendData = NoFields;

    struct BannerInfo {
        int gacha_id = 0;
        std::string image_path;
        FIELDS(gacha_id, image_path)
    };

    /// One buy button of one gacha. The entries of a gacha share its id, and come in the order of its buttons. A
    /// button whose play, currency, price or free play cannot be read is not offered.
    struct GachaInfo {
        static constexpr std::array OfferKeys = {"play_type", "currency", "price", "rest_free"};
        int gacha_id = 0;
        int button = 0; ///< Its place in its gacha, from 1, where the server names it.
        int priority = 0;
        int gacha_type = 0;
        int play_type = 0;
        int currency = 0;
        int price = 0;
        int daily_free = 0;
        std::string exist_start_date;
        std::string exist_end_date;
        std::string week_day;
        std::string month_day;
        std::string open_time;
        std::string close_time;
        std::string biginner_hour;
        int rest_free = 0; ///< Only 1 makes the button free.
        FIELDS(gacha_id, button, priority, gacha_type, play_type, currency, price, daily_free, exist_start_date,
               exist_end_date, week_day, month_day, open_time, close_time, biginner_hour, rest_free)
    };

    struct Response {
        std::vector<BannerInfo> Banner;
        std::vector<GachaInfo> List;
        UserInfo User_info;
        FIELDS(Banner, List, User_info)
    };
};

using NetworkRequestGachaListGet = NetworkRequest<NWGachaListGet>;

struct NWGachaDetail {
    static constexpr auto Path = "gacha/detail";

    struct SendData {
        int gacha_id = 0;
        FIELDS(gacha_id)
    };

    /// In percent, by rarity.
    struct RateData {
        float rare0 = 0;
        float rare1 = 0;
        float rare2 = 0;
        float rare3 = 0;
        float rare4 = 0;
        float rare5 = 0;
        FIELDS(rare0, rare1, rare2, rare3, rare4, rare5)

        std::vector<float> InOrder() const { return {rare0, rare1, rare2, rare3, rare4, rare5}; }
    };

    struct DetailData {
        RateData Rate;
        std::vector<int> Lineup; ///< Decorations and crystals.
        FIELDS(Rate, Lineup)
    };

    struct Response {
        DetailData Detail;
        FIELDS(Detail)
    };
};

using NetworkRequestGachaDetail = NetworkRequest<NWGachaDetail>;

struct NWGachaPlay {
    static constexpr auto Path = "gacha/play";
    // The prizes are the point of a play; an answer without the player's record has taken the play's price.
    static constexpr std::array Required = {"Gacha_result"};

    struct SendData {
        int gacha_id = 0;
        int button = 0; ///< The tapped button's place in its gacha, from 1.
        FIELDS(gacha_id, button)
    };

    struct GachaInfo {
        int item_id = 0;
        int category = 0;
        FIELDS(item_id, category)
    };

    struct DecoInfo {
        int id = 0;
        int decoparts_id = 0;
        FIELDS(id, decoparts_id)
    };

    /// One prize. In "Reward" the category 5 is a crystal and 7 a decoration. A prize whose kind, item or count
    /// cannot be read is neither counted nor shown, as it would stand for an item 0; the board reads the crystals
    /// again when the player comes back to it.
    struct GachaAllInfo {
        static constexpr std::array OfferKeys = {"category", "item_id", "count"};
        int category = 0;
        int item_id = 0;
        int count = 0;
        int is_new = 0;
        FIELDS(category, item_id, count, is_new)
    };
    using RewardInfo = GachaAllInfo;
    using PresentInfo = GachaAllInfo;

    struct Response {
        std::vector<GachaInfo> gacha_info;
        std::vector<DecoInfo> deco_list;
        UserInfo User_info;
        std::vector<RewardInfo> reward_info;
        std::vector<PresentInfo> present_info;
        std::vector<GachaAllInfo> gacha_all_info; ///< What is shown, in order.

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("Gacha_result", gacha_info);
            visitor("Deco_list", deco_list);
            visitor("User_info", User_info);
            visitor("Reward", reward_info);
            visitor("Present", present_info);
            visitor("All", gacha_all_info);
        }
    };
};

/// Takes the new holdings and the crystals, and counts the play and its prizes for the missions. The decorations
/// arrive with the board's next load. The holdings change only with the answer: PRICE, 0 for a free play, is what an
/// answer without the player's record has taken of the currency PAYMENTTYPE, and a refused play has taken nothing.
class NetworkRequestGachaPlay : public NetworkRequest<NWGachaPlay> {
public:
    NetworkRequestGachaPlay(int gachaId, int buttonNum, int playType, int paymentType, int price);

    int PlayType() const { return m_PlayType; }

private:
    void Perther(const Response& answer) override;
    void ReportUsage(const Response& answer) const;

    int m_PlayType;
    int m_PaymentType;
};
