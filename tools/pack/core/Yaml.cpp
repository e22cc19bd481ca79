/*
 * Turns yaml-cpp's nodes into a tree of its own that remembers where each value was written, so
 * that later mistakes can name file and line. Parse converts everything at once, and yaml-cpp is
 * not needed after that. The typed readers check the kind of value and throw through Fail. A
 * missing key gives a null value, which reads as an empty list or map but fails as a scalar, so
 * optional parts need no extra test while required ones still report.
 */
#include "tools/pack/core/Yaml.h"

#include <charconv>
#include <yaml-cpp/yaml.h>

namespace pack {

// The type decides which fields count: text and quoted for a scalar, items for a list, entries for
// a map.
struct Yaml::Data {
    Type type = Type::Null;
    Origin origin;
    std::string text;
    bool quoted = false;
    std::vector<Yaml> items;
    std::vector<Entry> entries;
};

namespace {

Yaml Convert(const YAML::Node& node, const std::string& file);

Origin OriginOf(const YAML::Node& node, const std::string& file) {
    // yaml-cpp counts lines from 0, an Origin from 1.
    return {file, node.Mark().line + 1};
}

std::vector<Yaml::Entry> ConvertEntries(const YAML::Node& map, const std::string& file) {
    std::vector<Yaml::Entry> entries;
    // Finds repeated keys, which would otherwise hide each other without notice.
    std::unordered_set<std::string> keys;
    for (const auto& pair : map) {
        const std::string& key = pair.first.Scalar();
        const Origin origin = OriginOf(pair.first, file);
        if (!keys.insert(key).second) throw ContentError(origin, "'" + key + "' is given twice");
        entries.push_back({key, Convert(pair.second, file), origin});
    }
    return entries;
}

Yaml Convert(const YAML::Node& node, const std::string& file) {
    switch (node.Type()) {
    // yaml-cpp gives the tag "!" to a scalar that was quoted and has no tag of its own.
    case YAML::NodeType::Scalar: return Yaml::Scalar(node.Scalar(), OriginOf(node, file), node.Tag() == "!");
    case YAML::NodeType::Map: return Yaml::Map(ConvertEntries(node, file), OriginOf(node, file));
    case YAML::NodeType::Sequence: {
        std::vector<Yaml> items;
        for (const auto& item : node)
            items.push_back(Convert(item, file));
        return Yaml::List(std::move(items), OriginOf(node, file));
    }
    // An empty value becomes the null Yaml, which carries no origin.
    default: return {};
    }
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    // Without this, words such as "inf" and "nan" would pass for numbers.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back()))) return std::nullopt;
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up: as an int, "3.5" stops at the point and is refused. So is a
    // number too large for the type.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

engine::Value PlainScalarValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first, so "3" stays an integer and "3.5" becomes a real. An integer
    // beyond 64 bits falls through to the real.
    if (const auto whole = ParseNumber<std::int64_t>(text)) return *whole;
    if (const auto real = ParseNumber<double>(text)) return *real;
    return text;
}

} // namespace

// Copies of a Yaml share this data, which keeps passing values around cheap.
Yaml::Yaml(Data data) : m_Data(std::make_shared<Data>(std::move(data))) {}

Yaml Yaml::Load(const Path& file) {
    return Parse(ReadFile(file), file);
}

Yaml Yaml::Parse(const std::string& text, const std::string& file) {
    try {
        // A ContentError from Convert passes the handler below unchanged, as it already has its
        // origin.
        return Convert(YAML::Load(text), file);
    } catch (const YAML::Exception& error) {
        throw ContentError({file, error.mark.line + 1}, error.msg);
    }
}

Yaml Yaml::Scalar(std::string text, Origin origin, bool quoted) {
    return Yaml({.type = Type::Scalar, .origin = std::move(origin), .text = std::move(text), .quoted = quoted});
}

Yaml Yaml::List(std::vector<Yaml> items, Origin origin) {
    return Yaml({.type = Type::List, .origin = std::move(origin), .items = std::move(items)});
}

Yaml Yaml::Map(std::vector<Entry> entries, Origin origin) {
    return Yaml({.type = Type::Map, .origin = std::move(origin), .entries = std::move(entries)});
}

// The key has no place of its own and borrows that of the value.
Yaml Yaml::Single(std::string key, const Yaml& value) {
    return Map({{std::move(key), value, value.Where()}}, value.Where());
}

const Yaml::Data& Yaml::Get() const {
    // Stands in for a default-made Yaml, which has no data, so the simple getters need no test.
    static const Data null;
    return m_Data ? *m_Data : null;
}

Yaml::Type Yaml::GetType() const {
    return Get().type;
}

bool Yaml::IsQuoted() const {
    return Get().quoted;
}

const Origin& Yaml::Where() const {
    return Get().origin;
}

const std::string& Yaml::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return m_Data->text;
}

int Yaml::Int() const {
    const auto number = ParseNumber<int>(Text());
    if (!number) Fail("expected a whole number, not '" + Text() + "'");
    // Fail always throws, so the number is present here.
    return *number;
}

float Yaml::Float() const {
    const auto number = ParseNumber<float>(Text());
    if (!number) Fail("expected a number, not '" + Text() + "'");
    return *number;
}

bool Yaml::Bool() const {
    if (Text() != "true" && Text() != "false") Fail("expected true or false, not '" + Text() + "'");
    return Text() == "true";
}

std::vector<float> Yaml::Floats(size_t count) const {
    // The count must match exactly; a null value fails here too, even for a count of 0.
    if (!IsList() || Items().size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<float> numbers;
    for (const Yaml& item : Items())
        numbers.push_back(item.Float());
    return numbers;
}

const std::vector<Yaml>& Yaml::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return Get().items;
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
    return Get().entries;
}

std::vector<Yaml> Yaml::OneOrMany() const {
    // A single scalar or map becomes a list of one, and null an empty list.
    return IsList() || IsNull() ? Items() : std::vector{*this};
}

const Yaml& Yaml::operator[](std::string_view key) const {
    static const Yaml missing;
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return entry.value;
    }
    // Lookups can therefore be chained through a missing key, but a scalar or a list still fails.
    return missing;
}

bool Yaml::Has(std::string_view key) const {
    // Unlike a lookup, this tells a key with an empty value from a missing one.
    return std::ranges::find(Entries(), key, &Entry::key) != Entries().end();
}

void Yaml::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key) != keys.end()) continue;
        // Reported at the key itself, not at the start of the map.
        throw ContentError(entry.origin, fmt::format("unknown key '{}' (known: {})", entry.key, fmt::join(keys, ", ")));
    }
}

Yaml Yaml::With(const Yaml& other) const {
    if (!other) return *this;
    if (IsNull() && other.IsMap()) return other;
    // Keys keep their order and `other` wins: {a: 1, b: 2} with {b: 3, c: 4} gives {a: 1, b: 3, c:
    // 4}. Nested maps are replaced whole, not merged.
    std::vector<Entry> entries = Entries();
    for (const Entry& entry : other.Entries()) {
        const auto same = std::ranges::find(entries, entry.key, &Entry::key);
        if (same == entries.end()) {
            entries.push_back(entry);
        } else {
            *same = entry;
        }
    }
    return Map(std::move(entries), other.Where());
}

Yaml Yaml::Without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept;
    for (const Entry& entry : Entries()) {
        if (std::find(keys.begin(), keys.end(), entry.key) == keys.end()) kept.push_back(entry);
    }
    // The result is a map even when nothing is left or this was null. Keys that were not there are
    // ignored.
    return Map(std::move(kept), Where());
}

engine::Value Yaml::ToValue() const {
    // Quotes keep a scalar a text: "5" in quotes stays a string, while a plain 5 becomes an
    // integer.
    if (IsScalar()) return IsQuoted() ? engine::Value(Text()) : PlainScalarValue(Text());
    if (IsNull()) return {};
    if (IsList()) {
        engine::Value::Array items;
        for (const Yaml& item : Items())
            items.push_back(item.ToValue());
        return items;
    }
    engine::Value::Members members;
    for (const Entry& entry : Entries())
        members.emplace_back(entry.key, entry.value.ToValue());
    return members;
}

void Yaml::Fail(const std::string& message) const {
    throw ContentError(Where(), message);
}

} // namespace pack
