// Each maps/<name>.yaml with the regions in maps/<name>/ becomes a map, its terrain, and the server's two tables.

#include "board/scene/map/terrain/TerrainData.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/map/MapRules.h"
#include "tools/pack/map/MapSource.h"

namespace pack {
namespace {

using engine::Value;
using namespace MasterData;

// Reads each map together with its regions. Nothing is checked here beyond what Yaml and MapSource
// refuse by themselves.
std::vector<MapSource> ReadMaps(const Build& build) {
    std::vector<MapSource> maps;
    for (const Path& file : build.Sources("maps", ".yaml")) {
        // Takes maps/a.yaml as a map but not maps/a/b.yaml, whose parent folder is `a`; that one
        // is read below as a region of a.
        if (file.parent_path().filename() != "maps") continue;
        std::vector<Yaml> regions;
        for (const Path& region : build.Sources("maps/" + file.stem().string(), ".yaml")) {
            regions.push_back(Yaml::Load(region));
        }
        maps.emplace_back(Yaml::Load(file), regions);
    }
    return maps;
}

/// Land is most of a map, so its records leave out what only roads have.
Value LandRecords(const MasterMapGridDataEntry& map) {
    Value records{Value::Array()};
    for (const MasterMapGridData& cell : map.FieldDatas) {
        Value record{Value::Members()};
        record.Set("type", engine::ToValue(cell.type));
        record.Set("eventParamId", cell.eventParamId);
        record.Set("FieldRank", cell.FieldRank);
        record.Set("Region", engine::ToValue(cell.Region));
        record.Set("pos", engine::ToValue(cell.pos));
        records.Append(std::move(record));
    }
    return records;
}

// Draws the map as one character per cell, addressed as Rows[y][x]. It starts as nothing but sea,
// then cells are laid over it.
TerrainData TerrainOf(const MapSource& map) {
    TerrainData terrain;
    terrain.Rows.assign(map.Entry().Height, std::string(map.Entry().Width, TerrainData::Sea));
    for (const auto& [position, cell] : map.Cells()) {
        // Has to come before the write below, which does not check its indices.
        if (position.x < 0 || position.x >= map.Entry().Width || position.y < 0 || position.y >= map.Entry().Height)
            throw ContentError(cell.origin, "the row reaches outside the map");
        // Scenery keeps the sign it was drawn with, while roads and building land alike become
        // grass.
        const bool isScenery = cell.record.type == GridType::UnKnown;
        terrain.Rows[position.y][position.x] = isScenery ? cell.sign : TerrainData::Grass;
    }
    // Must follow the loop above, which has put grass under these roads. Their positions need no
    // second check, as each of them comes from a cell that passed it.
    for (const MasterMapGridData& cell : map.Entry().RouteDatas) {
        if (cell.IsSea) terrain.Rows[cell.pos.y][cell.pos.x] = TerrainData::Sea;
    }
    return terrain;
}

// The rules are checked before anything is added, so a map that breaks one leaves no asset or
// table behind.
void AddMap(Build& build, const MapSource& map) {
    CheckMapRules(map);
    const int world = map.Settings()["world"].Int();
    const std::string name = MasterMapGridDataEntry::PackName(world);
    const Origin& origin = map.Settings().Where();

    // The copy loses its land before the conversion, so that the many land cells are not written
    // out in full only to be replaced by the short records.
    MasterMapGridDataEntry roads = map.Entry();
    roads.FieldDatas.clear();
    Value record = engine::ToValue(roads);
    record.Set("FieldDatas", LandRecords(map.Entry()));
    build.AddAsset({"data", name, record.Dump(), {name, Delivery::Download}, origin});
    // Both tables are cut from the same record as the asset, so the server and the game get the
    // same roads and land.
    build.AddFile("tables/" + name + "_routes.json", record["RouteDatas"].Dump());
    build.AddFile("tables/" + name + "_fields.json", record["FieldDatas"].Dump());
    // The terrain goes into the GameMapDataResource pack, not into the pack named after the map.
    build.AddAsset({"data",
                    "terrain" + std::to_string(world),
                    engine::ToJson(TerrainOf(map)),
                    {"GameMapDataResource", Delivery::Download},
                    origin});
}

/// Null when no row has that value in the column.
const Value* FindRow(const Value& rows, const char* column, int value) {
    // The result points into `rows`, so the caller has to keep them alive while using it.
    for (const Value& row : rows.Items()) {
        int found = 0;
        engine::FromValue(row[column], found);
        if (found == value) return &row;
    }
    return nullptr;
}

// A table that is absent and one that cannot be parsed both become an empty Value instead of an
// error here.
Value RowsOf(const Build& build, const std::string& table) {
    const BuiltAsset* asset = build.FindAsset("data", table);
    const Value entry = asset ? Value::Parse(asset->bytes).value_or(Value()) : Value();
    return entry["DataList"];
}

// Compares the map with the master tables in the build. Faults are reported instead of thrown, so
// one run can show several of them.
void CheckReferences(Build& build, const MapSource& map) {
    const Value cities = RowsOf(build, "master_city");
    const Value ranks = RowsOf(build, "master_fieldrank");
    const Value blocks = RowsOf(build, "master_fielddevelopment");
    size_t stationCount = 0;
    for (const auto& [position, cell] : map.Cells()) {
        const MasterMapGridData& record = cell.record;
        if (record.type == GridType::Station) {
            ++stationCount;
            const Value* city = FindRow(cities, "Id", record.eventParamId);
            // Starts as 0, which no cell has as its region. An unknown city therefore fails the
            // same comparison as a city of another region.
            AreaDefs::Region region{};
            if (city) engine::FromValue((*city)["RegionId"], region);
            if (region != record.Region)
                build.Report(cell.origin, "the region has no city " + std::to_string(record.eventParamId));
        } else if (record.type == GridType::Ground) {
            if (!FindRow(ranks, "Rank", record.FieldRank)) build.Report(cell.origin, "no such rank of land");
            // A parameter of 0 means that no block is named, so there is nothing to look up.
            if (record.eventParamId != 0 && !FindRow(blocks, "ParamId", record.eventParamId))
                build.Report(cell.origin, "no such kind of block");
        }
    }
    // Comparing the counts is enough, because CheckStations lets no city have two stations and the
    // loop above reports stations without a proper city.
    if (stationCount < cities.Items().size()) build.Report(map.Settings().Where(), "a city has no station");
}

void BuildMaps(Build& build) {
    build.ForEach(ReadMaps(build), [&build](const MapSource& map) { AddMap(build, map); });
}

// Reads the sources afresh, since BuildMaps keeps nothing of them. It is a step of its own because
// RowsOf needs the master tables to be in the build already.
void CheckMaps(Build& build) {
    build.ForEach(ReadMaps(build), [&build](const MapSource& map) { CheckReferences(build, map); });
}

const Step maps{"maps", Stage::Sources, BuildMaps};
const Step mapReferences{"map references", Stage::Checks, CheckMaps};

} // namespace
} // namespace pack
