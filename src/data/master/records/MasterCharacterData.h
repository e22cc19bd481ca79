#pragma once

#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// The pictures of a talk character.
struct MasterCharacterData {
    int Id = 0;
    std::string HeadTextureName;
    std::string FullTextureName;
    std::string TalkPrefavName;
    FIELDS(Id, HeadTextureName, FullTextureName, TalkPrefavName)
};

} // namespace MasterData
