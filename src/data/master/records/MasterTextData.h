#pragma once

#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// One text of a category.
struct MasterTextData {
    int Id = 0;
    std::string Text; ///< May carry arguments, each after a ".".
    FIELDS(Id, Text)
};

} // namespace MasterData
