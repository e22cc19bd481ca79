#pragma once

namespace engine {

/// Whether a line may end between two characters. Japanese breaks almost anywhere, but no line starts with closing
/// punctuation or a small kana and none ends with an opening bracket; Latin words and numbers stay whole.
bool CanBreakBetween(char32_t before, char32_t after);

bool IsSpace(char32_t code);

/// Controls, joiners and variation selectors, which take no room.
bool IsInvisible(char32_t code);

} // namespace engine
