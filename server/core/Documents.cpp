#include "server/core/Documents.h"

#include "server/core/Database.h"

namespace server {

void Documents::Save() {
    for (const auto& [name, document] : m_Open) {
        const Json json = document.toJson();
        if (json != document.asLoaded) m_Database.WriteDocument(m_Owner, name, json.dump());
    }
}

Json Documents::Read(const std::string& name) {
    return Json::parse(m_Database.ReadDocument(m_Owner, name).value_or("{}"));
}

} // namespace server
