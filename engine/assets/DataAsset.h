#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Value.h"

namespace engine {

/// A JSON document: a table, a set of texts, the map, a list of settings.
class DataAsset : public Asset {
public:
    static constexpr std::string_view Kind = "data";

    explicit DataAsset(Value content) : m_Content(std::move(content)) {}

    const Value& Content() const { return m_Content; }

private:
    Value m_Content;
};

} // namespace engine
