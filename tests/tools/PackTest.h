#pragma once

#include "tests/support/TemporaryFolder.h"
#include "tools/pack/core/Build.h"

#include <gmock/gmock.h>

/// A test that writes a small content folder of its own and packs it.
class PackTest : public testing::Test {
protected:
    /// A red square of 20 with a blue one of 10 in its top left corner.
    static constexpr auto SquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
        <rect width="20" height="20" fill="#ff0000"/><rect id="corner" width="10" height="10" fill="#0000ff"/></svg>)";

    void Write(const std::string& file, std::string_view text) const { pack::UpdateFile(content / file, text); }

    /// The errors, one to a line.
    std::string Pack() const {
        pack::Build build({.content = content, .output = output, .cache = folder.Path() / "cache"});
        return fmt::to_string(fmt::join(build.Run(), "\n"));
    }

    TemporaryFolder folder;
    const pack::Path content = folder.Path() / "content";
    const pack::Path output = folder.Path() / "output";
};
