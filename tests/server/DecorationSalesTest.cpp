/*
 * Covers selling decorations, apples and crystals, and strengthening one decoration with another.
 * Add puts a decoration straight into the player's state and returns its id, which the calls then
 * name. Refusals are checked twice over, by their status and by the decorations and apples that
 * must still be there.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int GardenHouse = 51000002;   // Rarity 2, sells for 750.
constexpr int Neighbourhood = 51000005; // Rarity 3, at most level 15.
constexpr int BlossomTree = 70000001;   // Not for sale.
constexpr int RedCrystal = 400001;      // Sells for 200.
constexpr int ApplePrice = 10;

class DecorationSalesTest : public ServerTest {
protected:
    // Hands the new id out through the capture. A world other than 0 makes the decoration a placed
    // one, which cannot be sold.
    int Add(int masterId, int level = 1, int world = 0) {
        int id = 0;
        Edit([&](Player& player) {
            Decoration& decoration = player.State<Decorations>().Add(masterId, Start);
            decoration.level = level;
            decoration.world = world;
            id = decoration.id;
        });
        return id;
    }

    // Returns a copy, so a value taken before a call can be compared with one taken after it.
    Wallet WalletNow() {
        Wallet wallet;
        Edit([&](Player& player) { wallet = player.State<Wallet>(); });
        return wallet;
    }

    int Owned(int masterId) {
        int count = 0;
        Edit([&](Player& player) { count = player.State<Decorations>().CountOf(masterId); });
        return count;
    }
};

TEST_F(DecorationSalesTest, APreviewPricesAndASaleRemovesAndPays) {
    const std::vector ids = {Add(GardenHouse), Add(GardenHouse)};
    const int coins = WalletNow().coins;
    // With preview 1 the call names prices and leaves decorations and coins alone; the same ids
    // are then sold with preview 0 for 2 * 750 = 1500.
    const Json preview = Post("deco/sale", {{"id_list", ids}, {"preview", 1}});
    EXPECT_EQ(preview["SaleDecoList"][0]["price"], 750);
    EXPECT_EQ(Owned(GardenHouse), 2);
    EXPECT_EQ(WalletNow().coins, coins);

    const Json sold = Post("deco/sale", {{"id_list", ids}, {"preview", 0}});
    EXPECT_EQ(sold["User_info"]["purrel_coins_num"], coins + 1500);
    EXPECT_EQ(Owned(GardenHouse), 0);
}

TEST_F(DecorationSalesTest, WhatCannotBeSoldRefusesTheWholeSale) {
    const int stored = Add(GardenHouse);
    const int placed = Add(GardenHouse, 1, 1);
    const int blossom = Add(BlossomTree);
    // In turn: a placed decoration beside a stored one, one that is not for sale, the same id
    // twice, an id that does not exist, and an empty list.
    const struct {
        Json ids;
    } refused[] = {
        {Json{stored, placed}}, {Json{blossom}}, {Json{stored, stored}}, {Json{stored, 999}}, {Json::array()}};
    for (const auto& sale : refused) {
        EXPECT_NE(StatusOf("deco/sale", {{"id_list", sale.ids}, {"preview", 0}}), Status::Success) << sale.ids;
    }
    // The stored house could be sold by itself and stands in three of the refused lists, so its
    // survival shows that no sale went through in part.
    EXPECT_EQ(Owned(GardenHouse), 2);
}

TEST_F(DecorationSalesTest, ApplesAndCrystalsSellAtTheirPrice) {
    Edit([](Player& player) {
        player.State<Wallet>().apples = 12;
        player.State<Inventory>().crystals[RedCrystal] = 3;
    });
    EXPECT_EQ(Post("sale/price", {{"category", 2}, {"item_id", 0}})["Price"], ApplePrice);
    EXPECT_EQ(Post("sale/price", {{"category", 5}, {"item_id", RedCrystal}})["Price"], 200);

    const Json apples = Post("sale/apple", {{"count", 5}});
    EXPECT_EQ(apples["Price"], 5 * ApplePrice);
    EXPECT_EQ(apples["User_info"]["apples_num"], 7);
    // Five of the 12 apples are gone, so 8 is one more than the player has left.
    EXPECT_NE(StatusOf("sale/apple", {{"count", 8}}), Status::Success);

    const Json crystals = Post("sale/crystal", {{"crystal_id", RedCrystal}, {"count", 3}});
    EXPECT_EQ(crystals["Price"], 600);
    EXPECT_EQ(crystals["CrystalNum"], 0);
    EXPECT_NE(StatusOf("sale/crystal", {{"crystal_id", RedCrystal}, {"count", 1}}), Status::Success);
}

TEST_F(DecorationSalesTest, StrengtheningSpendsApplesAndTheMaterialUpToTheTopLevel) {
    Edit([](Player& player) { player.State<Wallet>().apples = 100; });
    const int base = Add(Neighbourhood, 1, 1);
    // The material is created while the request is put together, so it exists before the call
    // runs. Of the two decorations only the base is left afterwards.
    const Json grown = Post("deco/strengthen", {{"base_id", base}, {"material_id", Add(Neighbourhood)}});
    EXPECT_EQ(grown["Deco"]["level"], 2);
    EXPECT_EQ(grown["User_info"]["apples_num"], 100 - 63);
    EXPECT_EQ(Owned(Neighbourhood), 1);

    // Refilled so that the next step is decided by the level and not by the 37 apples left.
    Edit([](Player& player) { player.State<Wallet>().apples = 1000; });
    const Json capped = Post("deco/strengthen", {{"base_id", base}, {"material_id", Add(Neighbourhood, 14)}});
    EXPECT_EQ(capped["Deco"]["level"], 15);
    EXPECT_NE(StatusOf("deco/strengthen", {{"base_id", base}, {"material_id", Add(Neighbourhood)}}), Status::Success);
    EXPECT_NE(StatusOf("deco/strengthen", {{"base_id", base}, {"material_id", base}}), Status::Success);
}

TEST_F(DecorationSalesTest, StrengtheningRefusesAnotherKindAndTooFewApples) {
    // One apple short of the 63 that this step costs in the test above.
    Edit([](Player& player) { player.State<Wallet>().apples = 62; });
    const int base = Add(Neighbourhood);
    EXPECT_NE(StatusOf("deco/strengthen", {{"base_id", base}, {"material_id", Add(GardenHouse)}}), Status::Success);
    EXPECT_EQ(StatusOf("deco/strengthen", {{"base_id", base}, {"material_id", Add(Neighbourhood)}}), Status::NotEnough);
    // Base and material are both still there: the refused call used up neither the material nor
    // the apples.
    EXPECT_EQ(Owned(Neighbourhood), 2);
    EXPECT_EQ(WalletNow().apples, 62);
}

} // namespace
} // namespace server
