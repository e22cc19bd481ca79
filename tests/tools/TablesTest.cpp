/*
 * Packs YAML tables and reads the JSON written for them, or looks for the mistake reported with
 * its file and line. Each mistake is checked through the same `Pack()` that writes the tables.
 */
#include "engine/core/Value.h"
#include "tests/tools/PackTest.h"

namespace {

using TablesTest = PackTest;

TEST_F(TablesTest, MergesTheFilesOfATableAndFilesTheirWords) {
    Write("version.yaml", "assetVersion: 1");
    Write("tables/crystal/a.yaml", "{columns: [Id, NameId], rows: [[400001, red]]}");
    Write("tables/crystal/b.yaml", "rows: [{Id: 400002, NameId: blue}]");
    ASSERT_EQ(Pack(), "");

    const auto table = [&](const char* file) {
        return *engine::Value::Parse(pack::ReadFile(output / "tables" / file));
    };
    // The word in `NameId` is moved to a text table, and the row keeps a number instead, here
    // equal to its own Id.
    EXPECT_EQ(table("master_crystal.json")[1]["NameId"].AsInt(), 400002);
    EXPECT_EQ(table("master_text_crystalname.json")[1]["Text"].AsString(), "blue");
    // A table without any source is still written, as an empty list.
    EXPECT_EQ(table("master_city.json").Dump(), "[]");
}

TEST_F(TablesTest, RefusesMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"rows: [{Id: 400001, Colour: 1}]", "unknown column 'Colour'"},
        {"rows: [{Id: 400001}, {Id: 400001}]", "row 400001 of crystal is already at"},
        {"rows: [{Id: 400001, NameId: 5}]", "there is no text CrystalName/5"},
        {"{columns: [Id], rows: [[1, 2]]}", "the row has 2 cells for 1 columns"},
    };
    for (const auto& [file, error] : cases) {
        Write("tables/crystal.yaml", file);
        EXPECT_THAT(Pack(), testing::HasSubstr(std::string("crystal.yaml:1: ") + error));
    }

    // crystal.yaml still holds the last mistake from above, so the missing row is looked for among
    // several errors.
    Write("tables/hint_crystal.yaml", "rows: [{Id: 1, ItemId: 400009}]");
    EXPECT_THAT(Pack(), testing::HasSubstr("there is no row 400009 of crystal"));
}

} // namespace
