/*
 * Checks which reported events MissionRules::Counts accepts for a mission. The test stores one
 * decoration in the master table, then walks a table of pairs: what a mission wants beside what
 * was reported, each as a kind, a type and an id.
 */
#include "missions/MissionRules.h"

#include "tests/data/user/UserDataTest.h"

namespace {

using MissionRulesTest = UserDataTest;
using Kind = MissionDefs::TargetKind;
using Type = MissionDefs::ItemType;

TEST_F(MissionRulesTest, AnEventCountsOnlyForTheMissionsThatAskForIt) {
    constexpr int Tree = 55000001;
    constexpr int Sapporo = 1100001;
    constexpr int Tunelle = 300011;
    // Rarity 2 makes buying this decoration count for BuyRare2 but not BuyRare3. A target id of
    // 300011 matches through CharacterID, though the reported id is 55000001; 300012 does not.
    MasterData::MasterDecopartsData tree;
    tree.Id = Tree;
    tree.Rarity = static_cast<decltype(tree.Rarity)>(2);
    tree.CharacterID = Tunelle;
    SetTable<MasterData::MasterDecopartsData>("decoparts", {tree});

    struct Thing {
        Kind kind;
        Type type;
        int id;
    };
    // A city target of 0 is no plain wildcard: it accepts 1100001 but refuses city 1, which counts
    // only when the target is 1.
    const struct {
        Thing wanted;
        Thing reported;
        bool counts;
    } cases[] = {
        {{Kind::Arrive, Type::City, 0}, {Kind::Arrive, Type::City, Sapporo}, true},
        {{Kind::Arrive, Type::City, 0}, {Kind::Arrive, Type::City, 1}, false},
        {{Kind::Arrive, Type::City, 1}, {Kind::Arrive, Type::City, 1}, true},
        {{Kind::Arrive, Type::City, 0}, {Kind::Stop, Type::City, Sapporo}, false},
        {{Kind::BuyRare2, Type::DecoParts, 0}, {Kind::Buy, Type::DecoParts, Tree}, true},
        {{Kind::BuyRare3, Type::DecoParts, 0}, {Kind::Buy, Type::DecoParts, Tree}, false},
        {{Kind::Get, Type::DecoPartsOnKanto, 0}, {Kind::Get, Type::DecoParts, Tree}, true},
        {{Kind::Harvest, Type::DecoPartsOnKanto, 0}, {Kind::Harvest, Type::DecoParts, Tree}, false},
        {{Kind::Get, Type::DiamondBoth, 0}, {Kind::Get, Type::DiamondFree, 0}, true},
        {{Kind::Get, Type::DiamondPay, 0}, {Kind::Get, Type::DiamondFree, 0}, false},
        {{Kind::Get, Type::DecoParts, Tunelle}, {Kind::Get, Type::DecoParts, Tree}, true},
        {{Kind::Get, Type::DecoParts, Tunelle + 1}, {Kind::Get, Type::DecoParts, Tree}, false},
    };
    for (const auto& one : cases) {
        const MasterData::MasterMissionData mission{
            .TargetKind = one.wanted.kind, .TargetType = one.wanted.type, .TargetTableId = one.wanted.id};
        // The printed case number counts from 0 and is a pointer difference, so the loop must bind
        // by reference; a copy would not lie in the array.
        EXPECT_EQ(MissionRules::Counts(mission, one.reported.kind, one.reported.type, one.reported.id), one.counts)
            << "case " << &one - cases;
    }
}

} // namespace
