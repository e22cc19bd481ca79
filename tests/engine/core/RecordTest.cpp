/*
 * Turns structs that list their fields through FIELDS into JSON text and back, and enum values
 * into names and back. Hand derives from Envelope and also holds Envelopes in a vector and an
 * optional, so one type covers inherited, nested and absent records. The case for missing or unfit
 * values compares with a freshly made Hand.
 */
#include "engine/core/Record.h"
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// FirstRed repeats the value of Hearts, and the name listed first wins: 121 reads "Hearts". The 5
// used below lies in a gap, so it comes out as its digits.
enum class Suit { Unknown = -1, Clubs, Hearts = 121, FirstRed = Hearts };

struct Envelope {
    std::string id = "none";
    FIELDS(id)
};

struct Hand : Envelope {
    int count = 7;
    float share = 0.1f;
    Suit suit = Suit::Clubs;
    bool default_ = false;
    std::vector<Envelope> cards;
    std::optional<Envelope> trump;
    FIELDS_AFTER(Envelope, count, share, suit, default_, cards, trump)
};

} // namespace

TEST(Record, WritesCompactlyInDeclarationOrder) {
    Hand hand;
    hand.cards = {{"猫\"\n"}};
    // The unset trump is left out, and default_ loses the underscore that C++ needs because
    // default is a keyword.
    EXPECT_EQ(ToJson(hand),
              R"({"id":"none","count":7,"share":0.1,"suit":0,"default":false,"cards":[{"id":"猫\"\n"}]})");
}

TEST(Record, KeepsDefaultsForWhatIsMissingOrUnfit) {
    // 99999999999 and 1e300 are numbers but lie outside the range of a 32-bit int, so count keeps
    // its 7.
    for (const char* json : {R"({})", R"({"other":1})", R"({"count":"many","cards":3,"trump":5,"id":[]})",
                             R"({"count":99999999999,"share":{},"trump":null})", R"({"count":1e300})"}) {
        EXPECT_EQ(ToJson(FromJson<Hand>(json).value()), ToJson(Hand())) << json;
    }
}

TEST(Record, AcceptsNumbersAsTextAndTellsEmptyFromAbsent) {
    const Hand hand = FromJson<Hand>(R"({"id":12,"count":"-3","default":1,"trump":{}})").value();
    EXPECT_EQ(hand.id, "12");
    EXPECT_EQ(hand.count, -3);
    EXPECT_TRUE(hand.default_);
    EXPECT_TRUE(hand.trump.has_value());
}

TEST(Record, RefusesWhatIsNoJsonObject) {
    for (const std::string& json : {std::string(), std::string("{\"count\":"), std::string("[]"),
                                    "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
        EXPECT_FALSE(FromJson<Hand>(json).has_value());
    }
}

TEST(EnumNames, GoBothWays) {
    EXPECT_EQ(EnumName(Suit::Unknown), "Unknown");
    EXPECT_EQ(EnumName(Suit::FirstRed), "Hearts");
    EXPECT_EQ(EnumName(static_cast<Suit>(5)), "5");
    EXPECT_EQ(ParseEnum<Suit>("Clubs"), Suit::Clubs);
    EXPECT_FALSE(ParseEnum<Suit>("Spades").has_value());
}
