// Copies content/web to the root of the site.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"

namespace pack {
namespace {

void CopyPages(Build& build) {
    const Path root = build.Options().content / "web";
    for (const Path& file : build.Sources("web"))
        build.AddFile("site" / file.lexically_relative(root), ReadFile(file));
}

const Step step{"pages", Stage::Sources, CopyPages};

} // namespace
} // namespace pack
