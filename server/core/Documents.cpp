/*
 * Saving compares each open document's present JSON with the snapshot from its load, and then
 * moves the snapshot forward, so a second save without changes writes nothing.
 */
#include "server/core/Documents.h"

#include "server/core/Database.h"

namespace server {

bool Documents::Save() {
    bool hasWritten = false;
    for (auto& [name, document] : m_Open) {
        Json json = document.toJson();
        if (json == document.asLoaded) continue;
        m_Database.WriteDocument(m_Owner, name, json.dump());
        document.asLoaded = std::move(json);
        hasWritten = true;
    }
    return hasWritten;
}

Json Documents::Read(const std::string& name) {
    // An owner with no stored document reads as {}, which leaves every STORED field at its
    // default.
    return Json::parse(m_Database.ReadDocument(m_Owner, name).value_or("{}"));
}

} // namespace server
