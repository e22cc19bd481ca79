// Copies content/web to the root of the site.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/texts/Phrases.h"

namespace pack {
namespace {

// Keeps each file's path relative to content/web, so web/a/b.css becomes site/a/b.css. HTML pages
// pass through MarkPhrasesInPage on the way; other files are written as they were read.
void CopyPages(Build& build) {
    const Path root = build.Options().content / "web";
    for (const Path& file : build.Sources("web")) {
        const std::string page = ReadFile(file);
        const bool isPage = file.extension() == ".html";
        build.AddFile("site" / file.lexically_relative(root), isPage ? MarkPhrasesInPage(page) : page);
    }
}

const Step step{"pages", Stage::Sources, CopyPages};

} // namespace
} // namespace pack
