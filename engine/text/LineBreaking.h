#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Marks the end of a phrase in a Japanese run of our own texts: the content packer puts it there. A text that holds
/// one breaks between two Japanese characters only after it; a text without, such as a player's words, wherever the
/// Unicode line breaking rules for Japanese allow. It takes no room.
constexpr char32_t PhraseMark = U'\u200b';
constexpr std::string_view PhraseMarkUtf8 = "\u200b";

/// Where a line may start in a text, character by character: the first entry is always false.
struct BreakOpportunities {
    /// Between phrases, or between words of other scripts; where a line should end.
    std::vector<bool> preferred;
    /// Anywhere that the rules allow, inside a phrase too; for a phrase longer than its line.
    std::vector<bool> allowed;
};

/// The rules of Unicode's line breaking algorithm with the strict Japanese tailoring: no line starts with closing
/// punctuation, a small kana or a prolonged sound mark, none ends with an opening bracket, and Latin words and
/// numbers stay whole. Phrase marks then narrow the preferred breaks of Japanese runs.
BreakOpportunities FindBreakOpportunities(std::u32string_view text);

/// The text without its phrase marks, as a reader sees it.
std::string WithoutPhraseMarks(std::string_view text);

bool IsSpace(char32_t code);

/// Controls, joiners and variation selectors, which take no room.
bool IsInvisible(char32_t code);

/// Kana, ideographs and the full-width marks and punctuation that go with them.
bool IsJapanese(char32_t code);

} // namespace engine
