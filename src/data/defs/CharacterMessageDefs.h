#pragma once

/// The kinds of talk line. Each takes its words from a text category of its own.
namespace CharacterMessageDefs {

enum class MessageCategory { Tutorial, Mission, Arrival, Rosamel, FirstInfo };

} // namespace CharacterMessageDefs
