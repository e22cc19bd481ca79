/*
 * Checks which board maps are refused, by writing small regions as YAML and reading the message of
 * the error that `CheckMapRules` throws. A playable pair of regions gives an empty message, and
 * each refused case keeps region 1 and alters region 2 alone.
 */
#include "tools/pack/map/MapRules.h"
#include "tools/pack/map/MapSource.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using pack::Yaml;

Yaml Region(int number, int left, const std::string& rows) {
    const char* stations = number == 1 ? "{A: 1, B: 2}" : "{A: 3}";
    return Yaml::Parse(
        fmt::format("{{region: {}, stations: {}, left: {}, rows: {{{}}}}}", number, stations, left, rows), "region");
}

std::string ErrorOf(const std::vector<Yaml>& regions) {
    const Yaml settings = Yaml::Parse("{size: [40, 40], stationSteps: [2, 8], citiesPerRegion: 0}", "map");
    try {
        pack::CheckMapRules(pack::MapSource(settings, regions));
    } catch (const pack::ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(MapRulesTest, AMapThatCouldNotBePlayedIsRefused) {
    const Yaml loop = Region(1, 20, "22: '++B', 21: '+ +', 20: '++A'");
    EXPECT_EQ(ErrorOf({loop, Region(2, 23, "22: '++', 21: ' +', 20: '++'")}), "");

    // Region 1 has its stations B at (22, 22) and A at (22, 20), and the accepted region 2 joins
    // them by a second way through column 24. A lone row ends at (24, 22), a start at column 24
    // leaves column 23 empty, and nine cells between B and A make ten steps, over the limit of 8.
    const std::pair<std::vector<Yaml>, const char*> cases[] = {
        {{loop, Region(2, 23, "22: '++'")}, "(24, 22) is a dead end while regions 1 to 2 are open"},
        {{loop, Region(2, 24, "22: '++', 21: '++'")}, "is cut off"},
        {{loop, Region(2, 23, "22: '$+', 21: ' +', 20: '++'")}, "for the cloud"},
        {{loop, Region(2, 23, "22: '++++', 21: '   +', 20: '++++'")}, "is 10 steps from the next station"},
        {{loop, Region(2, 18, "22: '++', 21: '+', 20: '++'")}, "is a junction"},
        {{loop, Region(2, 22, "22: '1'")}, "another region too"},
        {{loop, Region(2, 0, "39: '1'")}, "out of the camera's reach"},
        {{loop, Region(2, 25, "22: '%'")}, "unknown sign"},
    };
    for (const auto& [regions, message] : cases) {
        EXPECT_THAT(ErrorOf(regions), testing::HasSubstr(message));
    }
}

} // namespace
