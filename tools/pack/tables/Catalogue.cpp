/*
 * Keeps one register of the names of texts and rows, and checks references against it. NeedText
 * and NeedRow only note what is wanted, so a file may refer to something that is added later.
 * BrokenReferences is therefore right only once everything has been added.
 */
#include "tools/pack/tables/Catalogue.h"

#include "engine/core/EnumNames.h"

namespace pack {
namespace {

std::string RowName(const std::string& table, int key) {
    return fmt::format("row {} of {}", key, table);
}

} // namespace

void Catalogue::AddText(MasterData::TextCategory category, int id, Text text) {
    // Comes before the move, which would empty the origin, and throws for a taken id before the
    // text is stored.
    Define("text " + TextName(category, id), text.origin);
    m_Texts[category].emplace(id, std::move(text));
}

void Catalogue::AddKey(const std::string& table, int key, const Origin& origin) {
    Define(RowName(table, key), origin);
}

void Catalogue::NeedText(MasterData::TextCategory category, int id, const Origin& origin) {
    // Must spell the name just as AddText does, or the reference never matches.
    m_Needed.emplace_back("text " + TextName(category, id), origin);
}

void Catalogue::NeedRow(const std::string& table, int key, const Origin& origin) {
    m_Needed.emplace_back(RowName(table, key), origin);
}

std::vector<ContentError> Catalogue::BrokenReferences() const {
    std::vector<ContentError> errors;
    for (const auto& [name, origin] : m_Needed) {
        if (!m_Defined.contains(name)) errors.emplace_back(origin, "there is no " + name);
    }
    return errors;
}

std::string Catalogue::TextName(MasterData::TextCategory category, int id) {
    return fmt::format("{}/{}", engine::EnumName(category), id);
}

void Catalogue::Define(const std::string& name, const Origin& origin) {
    // A taken name keeps its first origin, which the message then shows.
    const auto [first, isNew] = m_Defined.emplace(name, origin);
    if (!isNew) throw ContentError(origin, name + " is already at " + first->second.ToString());
}

} // namespace pack
