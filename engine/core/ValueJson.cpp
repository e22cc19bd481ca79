/*
 * Converts between JSON text and Value by way of the nlohmann library. Parsing builds the Value
 * straight from parser events: each value is placed in the innermost open container, and opening
 * or closing one pushes or pops a stack. Writing copies the Value into a library tree, which then
 * prints itself.
 */
#include "engine/core/Value.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Builds a Value from the parser's events.
class ValueBuilder : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Members()); }
    bool start_array(size_t) override { return Open(Value::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    bool number_unsigned(number_unsigned_t number) override {
        // Numbers above the int64_t maximum, such as 9223372036854775808, are kept as doubles and
        // may lose digits.
        return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    bool key(string_t& text) override {
        m_Key = std::move(text);
        return true;
    }

private:
    // Values are freed recursively, so hostile input must not nest without end.
    static constexpr size_t MaxDepth = 200;

    Value& Place(Value value) {
        if (m_Open.empty()) return result = std::move(value);
        Value& parent = *m_Open.back();
        // A container is placed as soon as it opens, before its own keys overwrite m_Key. A
        // repeated key replaces the earlier value.
        return parent.IsArray() ? parent.Append(std::move(value)) : parent.Set(m_Key, std::move(value));
    }

    bool Add(Value value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Value container) {
        // The pointer stays valid while it is on the stack, because its parent gains no further
        // items until this container closes.
        m_Open.push_back(&Place(std::move(container)));
        // Returning false stops the parser, so the 201st nested level makes the whole parse fail.
        return m_Open.size() <= MaxDepth;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    std::vector<Value*> m_Open;
    std::string m_Key;
};

Json ToLibraryJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInt64();
    if (value.IsNumber()) return value.AsDouble();
    if (value.IsString()) return value.AsString();
    if (value.IsNull()) return nullptr;

    Json container = value.IsArray() ? Json::array() : Json::object();
    // Items and Entries are empty for the other kind, so at most one of these loops does anything.
    for (const Value& item : value.Items()) {
        container.push_back(ToLibraryJson(item));
    }
    for (const auto& [key, member] : value.Entries()) {
        container[key] = ToLibraryJson(member);
    }
    return container;
}

} // namespace

std::optional<Value> Value::Parse(std::string_view json) {
    ValueBuilder builder;
    if (!Json::sax_parse(json, &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Value::Dump() const {
    // An indent of -1 keeps everything on one line. Invalid UTF-8 is written as the replacement
    // character, where the default handler would throw.
    return ToLibraryJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
