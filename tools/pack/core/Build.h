#pragma once

#include "tools/pack/core/ContentError.h"
#include "tools/pack/core/Files.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// How a pack reaches the player. Fixtures reach only the tests.
enum class Delivery { BuiltIn, Download, Fixture };

struct PackId {
    std::string name;
    Delivery delivery = Delivery::BuiltIn;

    auto operator<=>(const PackId&) const = default;
};

struct BuiltAsset {
    std::string kind;
    std::string name;
    std::string bytes;
    PackId pack;
    Origin origin;
};

struct BuildOptions {
    Path content;
    Path output;
    /// A second content folder, whose assets go to the pack "Fixtures". May be empty.
    Path fixtures;
    /// Where slow results are kept between runs. May be empty.
    Path cache;
};

/// One run of the tool, as its steps see it: the source files, the assets made so far, and the errors. Everything but
/// Run may be called from the work that ForEach hands out.
class Build {
public:
    using AssetMap = std::map<std::pair<std::string, std::string>, BuiltAsset>;

    explicit Build(BuildOptions options);

    /// Runs every step and returns the errors. When there are any, the output of the last good run stays.
    std::vector<std::string> Run();

    const BuildOptions& Options() const { return m_Options; }

    /// The files below `folder` (such as "sounds") that have this extension, or any. Sorted, and without the markers.
    std::vector<Path> Sources(const std::string& folder, std::string_view extension = {}) const;
    /// The pack that the nearest pack.yaml above `file` names. Without one it is the built-in pack "Main".
    PackId PackOf(const Path& file) const;

    /// Throws when the kind already has an asset of that name.
    void AddAsset(BuiltAsset asset);
    const BuiltAsset* FindAsset(const std::string& kind, const std::string& name) const;
    /// By kind and name. Not to be walked while assets are being added.
    const AssetMap& Assets() const { return m_Assets; }

    /// Makes a name known that is no asset of its own, such as the "text" "Global/102".
    void Declare(const std::string& kind, const std::string& name);
    /// Whether there is such an asset or declared name.
    bool Has(const std::string& kind, const std::string& name) const;

    /// Notes that `user` cannot be loaded without `needed`. Throws at `origin` when it could not count on that.
    void AddDependency(const BuiltAsset& user, const BuiltAsset& needed, const Origin& origin);
    std::set<std::string> DependenciesOf(const std::string& pack) const;

    /// Adds a plain file, such as "site/help.html", below the output folder.
    void AddFile(const Path& relative, std::string bytes);

    /// The result of `make`, kept between runs. `key` must hold all that the result depends on, and a word that is
    /// changed along with the code of `make`.
    std::string Cached(std::string_view key, const std::function<std::string()>& make) const;

    /// Records an error and goes on. Throwing a ContentError does the same, but ends the piece of work.
    void Report(const Origin& origin, const std::string& message);
    /// Runs `work`, and records what it throws as an error.
    void Attempt(const std::function<void()>& work);

    /// Attempts `work` on every item, on all processors.
    template <class Items, class Work>
    void ForEach(Items&& items, const Work& work) {
        InParallel(items.size(), [&](size_t index) { work(items[index]); });
    }

private:
    void InParallel(size_t count, const std::function<void(size_t)>& work);
    void WriteOutput() const;

    BuildOptions m_Options;
    mutable std::recursive_mutex m_Mutex;
    AssetMap m_Assets;
    std::set<std::pair<std::string, std::string>> m_Declared;
    std::map<std::string, std::set<std::string>> m_Dependencies;
    std::map<Path, std::string> m_Files;
    std::set<std::string> m_Errors;
};

} // namespace pack
