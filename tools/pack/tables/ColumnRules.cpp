/*
 * Builds the ColumnRule objects that a schema lists for its columns. Each factory captures its
 * column and returns closures: an expand step rewrites a row while it is still YAML, and may file
 * words from it in the Catalogue, while a check step runs on the finished row. The checks are all
 * built by ForEachId, which finds the ids under a path and passes the positive ones to a callback.
 * That callback as a rule only notes a need in the catalogue, so a reference may name a row that
 * is read later.
 */
#include "tools/pack/tables/ColumnRules.h"

#include "data/defs/CharacterMessageDefs.h"
#include "data/defs/GameDefs.h"
#include "data/defs/MenuDefs.h"
#include "data/master/MasterTime.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "engine/util/Strings.h"
#include "tools/pack/tables/Catalogue.h"
#include "tools/pack/tables/CellReader.h"

namespace pack::rules {
namespace {

using CharacterMessageDefs::MessageCategory;
using engine::Value;
using MasterData::TextCategory;
using namespace GameDefs::GlobalMasterIdRange;

constexpr int MissionMin = 7000001;
constexpr int MissionMax = 7999999;

// Both ends belong to the range: NeedById skips an id only when it is below `first` or above
// `last`.
struct IdRange {
    int first;
    int last;
    const char* table;
};

// The first range that holds an id decides its table, so ranges must not overlap. For example,
// 7000001 falls in the mission range and needs a row in "mission".
constexpr IdRange IdRanges[] = {
    {BoardItemMin, BoardItemMax, "boarditems"},
    {CrystalMin, CrystalMax, "crystal"},
    {CordeSerieseMin, CordeSerieseMax, "cordeseriese"},
    {CityMin, CityMax, "city"},
    {CordeMin, CordeMax, "corde"},
    {MissionMin, MissionMax, "mission"},
    {DecoPartsMin, DecoPartsMax, "decoparts"},
};

// NeedById accepts these ids without asking for a row in any table.
bool IsCurrency(int id) {
    const bool isForGacha = id == MasterTextGlobalDefine::GachaTicket || id == MenuDefs::IdFriendPoint;
    return (id >= Coin && id <= RecoveryTicket) || isForGacha || (id >= EventPointMin && id <= EventPointMax);
}

/// False when the id is of no known kind.
bool NeedById(int id, const Origin& origin, Catalogue& catalogue) {
    if (IsCurrency(id)) return true;
    for (const IdRange& range : IdRanges) {
        if (id < range.first || id > range.last) continue;
        // This only notes the need. The true result says that the kind of id is known, not that
        // the row exists.
        catalogue.NeedRow(range.table, id, origin);
        return true;
    }
    return false;
}

// For "ShopItems.Id" the check reads the cell ShopItems and takes Id from each record in it. For a
// plain column the first and last names are the same, and the cell itself holds the id or ids.
// Only these two names are used, so a path has at most two parts.
ColumnRule ForEachId(const std::string& path, std::function<void(int, const Origin&, Catalogue&)> need) {
    const auto check = [need, names = engine::Split(path, ".")](const Value& row, const Origin& origin,
                                                                Catalogue& catalogue) {
        const Value& cell = row[names.front()];
        // A single cell is wrapped in an array of one, so that a lone id, a list of ids and a list
        // of records share the loop.
        for (const Value& item : cell.IsArray() ? cell.Items() : Value::Array{cell}) {
            const int id = (item.IsObject() ? item[names.back()] : item).AsInt();
            if (id > 0) need(id, origin, catalogue);
        }
    };
    return {.check = check};
}

// The row's own Id becomes the text's id, so a row without one cannot hold words. Callers first
// make sure that the column is there.
void FileWords(const Yaml& row, const std::string& column, TextCategory category, Catalogue& catalogue) {
    if (!row["Id"]) row.Fail("the row has no Id to file its " + column + " under");
    catalogue.AddText(category, row["Id"].Int(), {row[column].Text(), row.Where()});
}

TextCategory TextCategoryOf(MessageCategory category) {
    switch (category) {
    case MessageCategory::Mission: return TextCategory::MissionStory;
    case MessageCategory::Arrival: return TextCategory::ArrivalMessage;
    case MessageCategory::Rosamel: return TextCategory::RosamelMessage;
    case MessageCategory::FirstInfo: return TextCategory::FirstInfo;
    // Any category not named above files its words under Tutorial, including one added to the enum
    // later.
    default: return TextCategory::Tutorial;
    }
}

} // namespace

ColumnRule Text(std::string column, TextCategory category) {
    ColumnRule rule = ForEachId(
        column, [=](int id, const Origin& origin, Catalogue& catalogue) { catalogue.NeedText(category, id, origin); });
    // In a row with Id 12, the cell "Rose" is filed as text 12 and the cell becomes 12. The check
    // then sees an ordinary text id. A missing cell or an integer is left as it is.
    rule.expand = [=](const Yaml& row, Catalogue& catalogue) {
        if (!row[column] || row[column].ToValue().IsInteger()) return row;
        FileWords(row, column, category, catalogue);
        return row.With(Yaml::Single(column, row["Id"]));
    };
    return rule;
}

ColumnRule Words(std::string column, TextCategory category) {
    const auto expand = [=](const Yaml& row, Catalogue& catalogue) {
        if (row[column]) FileWords(row, column, category, catalogue);
        return row.Without({column});
    };
    return {.expand = expand};
}

ColumnRule TalkWords(std::string column) {
    const auto expand = [=](const Yaml& row, Catalogue& catalogue) {
        MessageCategory category{};
        ReadCell(row["Category"], category);
        // The need is noted even when the row has no words of its own, so the text may also come
        // from a text file. The category differs from row to row, which is why the Words rule is
        // made here and not once.
        catalogue.NeedText(TextCategoryOf(category), row["Id"].Int(), row.Where());
        return Words(column, TextCategoryOf(category)).expand(row, catalogue);
    };
    return {.expand = expand};
}

ColumnRule SerialDay(std::string column) {
    const auto expand = [=](const Yaml& row, Catalogue&) {
        const Yaml& cell = row[column];
        if (!cell || cell.ToValue().IsNumber()) return row;
        const auto time = engine::DateTime::Parse(cell.Text());
        if (!time) cell.Fail("'" + cell.Text() + "' is not a date");
        // The new cell keeps the place of the written date, so later errors still point at it.
        return row.With(Yaml::Single(column, Yaml::Scalar(MasterData::ToSerialDay(*time), cell.Where())));
    };
    return {.expand = expand};
}

ColumnRule Indexed(std::string column, size_t (*indexOf)(const Yaml::Entry&)) {
    const auto expand = [=](const Yaml& row, Catalogue&) {
        const Yaml& cell = row[column];
        if (!cell.IsMap()) return row;
        std::vector<Yaml> items;
        for (const Yaml::Entry& entry : cell.Entries()) {
            const size_t index = indexOf(entry);
            // The list grows to fit the largest index so far and never shrinks. Keys with the
            // indexes 2 and 0 give three items, with an empty one at 1. If two keys share an
            // index, the later entry replaces the earlier.
            items.resize(std::max(items.size(), index + 1));
            items[index] = entry.value;
        }
        return row.With(Yaml::Single(column, Yaml::List(std::move(items), cell.Where())));
    };
    return {.expand = expand};
}

ColumnRule RowOf(std::string path, std::string table) {
    return ForEachId(path,
                     [=](int id, const Origin& origin, Catalogue& catalogue) { catalogue.NeedRow(table, id, origin); });
}

ColumnRule Item(std::string path) {
    return ForEachId(path, [](int id, const Origin& origin, Catalogue& catalogue) {
        if (!NeedById(id, origin, catalogue)) throw ContentError(origin, fmt::format("{} is not an item's id", id));
    });
}

// The callback type returns nothing, so the result of NeedById is dropped and an id of unknown
// kind passes. Item uses the same function but throws on false.
ColumnRule AnyId(std::string path) {
    return ForEachId(path, NeedById);
}

} // namespace pack::rules
