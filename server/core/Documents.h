#pragma once

#include "server/core/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace server {

class Database;

/// The state of one owner during a transaction. Each feature keeps its share in a struct that names its document with
/// a static Key and lists its fields with STORED. It is loaded on first use, and saved if it was changed.
class Documents {
public:
    Documents(Database& database, int owner) : m_Database(database), m_Owner(owner) {}

    template <class State>
    State& Get() {
        if (!m_Open.contains(State::Key)) {
            auto state = std::make_shared<State>(Read(State::Key).template get<State>());
            m_Open[State::Key] = {state, [state] { return Json(*state); }, Json(*state)};
        }
        return *static_cast<State*>(m_Open.at(State::Key).state.get());
    }

    /// Writes the documents that were changed since they were loaded or last saved, and tells whether there was one.
    bool Save();

private:
    struct OpenDocument {
        std::shared_ptr<void> state;
        std::function<Json()> toJson;
        Json asLoaded;
    };

    Json Read(const std::string& name);

    Database& m_Database;
    int m_Owner;
    std::map<std::string, OpenDocument> m_Open;
};

} // namespace server
