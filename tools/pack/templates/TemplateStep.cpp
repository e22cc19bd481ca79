// Compiles content/templates. A name with a slash, such as "kit/button", is a piece: others use it, and it is no asset.

#include "tools/pack/core/Step.h"
#include "tools/pack/templates/Compiler.h"

namespace pack {
namespace {

Definitions ReadDefinitions(Build& build) {
    const std::vector<Path> files = build.Sources("templates", ".yaml");
    std::vector<std::vector<Yaml::Entry>> entries(files.size());
    // The index comes from the address, so the callback has to get the elements of `files`
    // themselves and not copies. With a place for each file, the merge below follows the order of
    // `files`, whichever is read first.
    build.ForEach(files, [&](const Path& file) { entries[&file - files.data()] = Yaml::Load(file).Entries(); });

    Definitions definitions;
    for (const auto& entriesOfFile : entries) {
        for (const Yaml::Entry& entry : entriesOfFile) {
            // emplace leaves an existing entry alone, so the first definition stays in use and a
            // later one is only reported.
            const auto [first, isNew] = definitions.emplace(entry.key, entry);
            if (isNew) continue;
            build.Report(entry.origin,
                         fmt::format("'{}' is also defined at {}", entry.key, first->second.origin.ToString()));
        }
    }
    return definitions;
}

void CompileTemplates(Build& build) {
    const Definitions definitions = ReadDefinitions(build);
    const Palette palette(build.Options().content);
    std::vector<Yaml::Entry> templates;
    for (const auto& [name, definition] : definitions) {
        // Pieces stay in `definitions`, where a `use` finds them, but are not expanded by
        // themselves. A mistake that only expansion brings out shows up once a template uses the
        // piece.
        if (name.find('/') == std::string::npos) templates.push_back(definition);
    }
    build.ForEach(templates, [&](const Yaml::Entry& definition) {
        const engine::Value compiled = Compile(Expansion(definitions, definition), palette, build);
        build.AddAsset(
            {"template", definition.key, compiled.Dump(), build.PackOf(definition.origin.file), definition.origin});
    });
}

const Step step{"templates", Stage::Templates, CompileTemplates};

} // namespace
} // namespace pack
