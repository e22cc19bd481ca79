#pragma once

#include <string>
#include <string_view>

namespace pack {

/// Puts the engine's phrase mark between the phrases of each Japanese run, as a morphological analyser finds them:
/// a word with the particles, endings and punctuation that lean on it. The game's lines then break only there. Lines,
/// markup and text of other scripts stay as they are, and the same text always gets the same marks.
std::string MarkPhrases(std::string_view text);

/// The same for the words of a web page, leaving its tags alone.
std::string MarkPhrasesInPage(std::string_view page);

} // namespace pack
