#pragma once

#include "engine/core/Value.h"
#include "tools/pack/core/ContentError.h"
#include "tools/pack/core/Files.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// A node of a YAML file that remembers where it was written. It never changes and is cheap to copy. Asking it for
/// something that it is not throws a ContentError with its file and line.
class Yaml {
public:
    enum class Type { Null, Scalar, List, Map };
    struct Entry;

    /// Null, which is also what a missing key gives.
    Yaml() = default;

    static Yaml Load(const Path& file);
    static Yaml Parse(const std::string& text, const std::string& file);
    /// A quoted scalar is a text even when it looks like a number.
    static Yaml Scalar(std::string text, Origin origin, bool quoted = false);
    static Yaml List(std::vector<Yaml> items, Origin origin);
    static Yaml Map(std::vector<Entry> entries, Origin origin);
    /// A map of one entry.
    static Yaml Single(std::string key, const Yaml& value);

    Type GetType() const;
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsScalar() const { return GetType() == Type::Scalar; }
    bool IsList() const { return GetType() == Type::List; }
    bool IsMap() const { return GetType() == Type::Map; }
    bool IsQuoted() const;
    explicit operator bool() const { return !IsNull(); }
    const Origin& Where() const;

    const std::string& Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    std::vector<float> Floats(size_t count) const;

    /// Null counts as an empty list and as an empty map.
    const std::vector<Yaml>& Items() const;
    const std::vector<Entry>& Entries() const;
    /// The items of a list, or else this one node.
    std::vector<Yaml> OneOrMany() const;
    const Yaml& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// This map with the entries of `other` laid over it.
    Yaml With(const Yaml& other) const;
    Yaml Without(std::initializer_list<std::string_view> keys) const;

    /// Unquoted numbers, `true` and `false` become numbers and booleans.
    engine::Value ToValue() const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    struct Data;
    explicit Yaml(Data data);
    const Data& Get() const;

    std::shared_ptr<const Data> m_Data;
};

struct Yaml::Entry {
    std::string key;
    Yaml value;
    Origin origin;
};

} // namespace pack
