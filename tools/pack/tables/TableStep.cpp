/*
 * Reads the text and table files, and writes a data pack for each master table and text category
 * along with JSON copies for the server. Texts and row keys gather in one Catalogue, and finished
 * rows in a map by table name. Table rows can add texts of their own through their rules, so
 * references are checked and text packs written only after every file is read. Each text and each
 * row is read in its own Build::Attempt, as is each file.
 */
#include "data/master/MasterTables.h"
#include "engine/util/Strings.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/tables/Catalogue.h"
#include "tools/pack/tables/CellReader.h"
#include "tools/pack/tables/RowFile.h"
#include "tools/pack/tables/Schemas.h"
#include "tools/pack/texts/Phrases.h"

namespace pack {
namespace {

using engine::Value;
using MasterData::TextCategory;

constexpr auto TableFolder = "tables";
constexpr auto TextFolder = "texts";
/// The tables in this sub-folder have no record in the game: their rows go to the server as they are written.
constexpr auto ServerFolder = "server";
constexpr auto PackPrefix = "master_";

/// A table is the file, or the folder of files, that bears its name.
Schema SchemaOf(const Path& file) {
    // tables/city.yaml stands alone and gives the name "city". tables/city/north.yaml takes its
    // name from the folder, so it adds rows to the same table. Files directly in the server folder
    // stand alone too.
    const bool isAlone = file.parent_path().filename() == TableFolder || file.parent_path().filename() == ServerFolder;
    const Path table = isAlone ? file : file.parent_path();
    const std::string name = table.stem();
    const auto known = std::ranges::find(Schemas(), name, &Schema::name);

    if (table.parent_path().filename() == ServerFolder) {
        // Rows are gathered by table name alone, so a server table with a master table's name
        // would mix its rows into that table.
        if (known != Schemas().end()) throw ContentError({file}, "'" + name + "' is the name of a master table");
        // This schema has no rules and keeps the usual key, so a row is filed under its Id or its
        // number and otherwise passes through unchanged.
        return {name, [](const Yaml& row) { return row.ToValue(); }};
    }
    if (known == Schemas().end()) throw ContentError({file}, "unknown table '" + name + "'");
    return *known;
}

// The game's own list decides: a pack named under Preset is built in, and any other is downloaded.
// The tables object is static so that it is made once and not for every pack.
Delivery DeliveryOf(const std::string& pack) {
    static MasterData::MasterTables tables;
    const auto builtIn = tables.PacksOf(MasterData::DataCategory::Preset);
    return std::ranges::count(builtIn, pack, &MasterData::TablePack::name) > 0 ? Delivery::BuiltIn : Delivery::Download;
}

/// Merges the files of content/tables and content/texts into one pack for each table, and a copy for the server.
class TableBuilder {
public:
    explicit TableBuilder(Build& build) : m_Build(build) {}

    void ReadTexts(const Path& file) {
        const Yaml categories = Yaml::Load(file);
        for (const Yaml::Entry& group : categories.Entries()) {
            const auto category = engine::ParseEnum<TextCategory>(group.key);
            // This is thrown outside the Attempt for single texts, so an unknown category ends the
            // reading of the whole file, while a bad text id costs only that text.
            if (!category || category == TextCategory::Num)
                throw ContentError(group.origin, "unknown text category '" + group.key + "'");
            for (const Yaml::Entry& text : group.value.Entries())
                m_Build.Attempt([&] { ReadText(*category, text); });
        }
    }

    void ReadTable(const Path& file) {
        const Schema schema = SchemaOf(file);
        for (const Yaml& row : RowsOf(Yaml::Load(file)))
            m_Build.Attempt([&] { ReadRow(schema, row); });
    }

    void CheckReferences() {
        // Each error is thrown inside its own Attempt, so that one broken reference does not hide
        // the next.
        for (const ContentError& error : m_Catalogue.BrokenReferences())
            m_Build.Attempt([&] { throw error; });
    }

    /// Every master table and text category gets its pack, even one that has no file.
    void Write() {
        for (const Schema& schema : Schemas()) {
            // Indexing the map makes an empty array for a table without rows, which is how it
            // still gets a pack. Erasing the entry afterwards leaves only the server tables for
            // the next loop.
            WritePack(PackPrefix + schema.name, m_Rows[schema.name]);
            m_Rows.erase(schema.name);
        }
        for (const auto& [serverTable, rows] : m_Rows)
            WriteForServer(serverTable, rows);
        for (int category = 0; category < MasterData::TextCategoryNum; ++category)
            WriteTexts(static_cast<TextCategory>(category));
    }

private:
    void ReadText(TextCategory category, const Yaml::Entry& text) {
        const auto id = engine::ParseInt(text.key);
        if (!id) throw ContentError(text.origin, "'" + text.key + "' is not a text id");
        m_Catalogue.AddText(category, *id, {text.value.Text(), text.origin});
    }

    void ReadRow(const Schema& schema, Yaml cells) {
        const Origin origin = cells.Where();
        Value::Array& rows = m_Rows[schema.name];
        // The key comes first, so that a slip elsewhere in the row does not also break every reference to it.
        const Value key = cells[schema.key].ToValue();
        // Without a key the row is known by its number, counted over all files of the table. With
        // two rows before it, it gets 2 + 1 = 3.
        m_Catalogue.AddKey(schema.name, key.AsInt(static_cast<int>(rows.size()) + 1), origin);
        // The place is taken before anything else can fail, so a bad row still counts and the rows
        // after it keep their numbers.
        rows.emplace_back();

        for (const ColumnRule& rule : schema.rules) {
            // Each rule works on the result of the one before. The map is rebuilt each time so
            // that it keeps the place of the original row.
            if (rule.expand) cells = Yaml::Map(rule.expand(cells, m_Catalogue).Entries(), origin);
        }
        rows.back() = schema.read(cells);
        // Only a record without the key column may be keyed by number. The finished row shows
        // this, because it has all the fields of the record whether or not they were written.
        if (key.IsNull() && rows.back().Has(schema.key)) cells.Fail("the row has no " + schema.key);
        for (const ColumnRule& rule : schema.rules) {
            if (rule.check) rule.check(rows.back(), origin, m_Catalogue);
        }
    }

    void WriteTexts(TextCategory category) {
        Value::Array rows;
        for (const auto& [id, text] : m_Catalogue.TextsOf(category)) {
            // Phrase marks are added only here, so the catalogue holds the words as they were
            // written.
            rows.push_back(engine::ToValue(MasterData::MasterTextData{id, MarkPhrases(text.words)}));
            m_Build.Declare("text", Catalogue::TextName(category, id));
        }
        WritePack(std::string(PackNameOf(category)), rows);
    }

    void WritePack(const std::string& name, const Value& rows) {
        Value entry;
        // The pack wraps its rows in DataList, while the server's copy is the bare array.
        entry.Set("DataList", rows);
        m_Build.AddAsset(
            {"data", name, entry.Dump(), {name, DeliveryOf(name)}, {m_Build.Options().content / TableFolder}});
        WriteForServer(name, rows);
    }

    void WriteForServer(const std::string& name, const Value& rows) {
        // A master table keeps its prefix here, as in tables/master_city.json. A server table has
        // just its own name.
        m_Build.AddFile(Path(TableFolder) / (name + ".json"), rows.Dump());
    }

    Build& m_Build;
    Catalogue m_Catalogue;
    std::map<std::string, Value::Array> m_Rows;
};

void BuildTables(Build& build) {
    const std::vector<Path> texts = build.Sources(TextFolder, ".yaml");
    const std::vector<Path> tables = build.Sources(TableFolder, ".yaml");
    // Without this return, a project with no tables or texts would still get an empty pack for
    // every schema and category.
    if (texts.empty() && tables.empty()) return;

    TableBuilder builder(build);
    for (const Path& file : texts)
        build.Attempt([&] { builder.ReadTexts(file); });
    for (const Path& file : tables)
        build.Attempt([&] { builder.ReadTable(file); });
    builder.CheckReferences();
    builder.Write();
}

const Step tables{"tables", Stage::Sources, BuildTables};

} // namespace
} // namespace pack
