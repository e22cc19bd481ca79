/*
 * Makes a uniquely named folder under the system's temporary one, and removes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "purrel-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    // Only now does `name` hold the real path, as mkdtemp replaces the X's in place.
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
