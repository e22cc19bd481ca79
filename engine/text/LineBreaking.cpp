#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr std::u32string_view NeverFirst = U"、。，．・：；？！゛゜ヽヾゝゞ々ー〜～…‥’”）〕］｝〉》」』】％♪"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡｣､･ｰﾞﾟ,.:;?!)]}%";
constexpr std::u32string_view NeverLast = U"‘“（〔［｛〈《「『【｢￥＄([{$¥";

bool IsAmong(char32_t code, std::u32string_view set) {
    return set.find(code) != std::u32string_view::npos;
}

bool IsPartOfWord(char32_t code) {
    constexpr char32_t LastAlphabetic = U'\u052f';
    return code <= LastAlphabetic || (code >= U'０' && code <= U'９');
}

} // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || IsInvisible(after)) return false;
    if (IsAmong(after, NeverFirst) || IsAmong(before, NeverLast)) return false;
    if (IsSpace(before) || before == U'-') return true;
    return !IsPartOfWord(before) || !IsPartOfWord(after);
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\t';
}

bool IsInvisible(char32_t code) {
    const bool control = code < U' ' && code != U'\t';
    const bool joiner = (code >= U'\u200b' && code <= U'\u200f') || code == U'\u2060' || code == U'\ufeff';
    const bool variationSelector = code >= U'\ufe00' && code <= U'\ufe0f';
    return control || joiner || variationSelector;
}

} // namespace engine
