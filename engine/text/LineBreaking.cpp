#include "engine/text/LineBreaking.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

/// Japanese line breaking, by the strict rules that keep small kana off the start of a line.
constexpr const char* BreakingLocale = "ja@lb=strict";

/// A line breaker of the calling thread's own, as one may not be shared between threads.
icu::BreakIterator& LineBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale(BreakingLocale), status));
        if (U_FAILURE(status) || !made) throw std::runtime_error("the line breaking rules are not installed");
        return made;
    }();
    return *breaker;
}

/// The text without its phrase marks, and where each of its characters lies in it, in UTF-16 units.
struct VisibleText {
    explicit VisibleText(std::u32string_view text) : offsets(text.size() + 1) {
        for (size_t index = 0; index < text.size(); ++index) {
            offsets[index] = units.length();
            if (text[index] == PhraseMark) {
                hasPhraseMarks = true;
            } else {
                units.append(static_cast<UChar32>(text[index]));
            }
        }
        offsets[text.size()] = units.length();
    }

    icu::UnicodeString units;
    std::vector<int32_t> offsets;
    bool hasPhraseMarks = false;
};

/// Whether the rules let a line start at each UTF-16 offset of the text.
std::vector<bool> RuleBreaks(const icu::UnicodeString& units) {
    std::vector<bool> breaks(static_cast<size_t>(units.length()) + 1);
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(units);
    for (int32_t offset = breaker.first(); offset != icu::BreakIterator::DONE; offset = breaker.next()) {
        breaks[offset] = true;
    }
    return breaks;
}

} // namespace

BreakOpportunities FindBreakOpportunities(std::u32string_view text) {
    BreakOpportunities result{std::vector<bool>(text.size()), std::vector<bool>(text.size())};
    if (text.size() < 2) return result;
    const VisibleText visible(text);
    const std::vector<bool> ruleBreaks = RuleBreaks(visible.units);

    for (size_t index = 1; index < text.size(); ++index) {
        // A mark ends the line before the break, so no line starts with one.
        if (text[index] == PhraseMark) continue;
        size_t before = index - 1;
        while (before > 0 && text[before] == PhraseMark) {
            --before;
        }
        if (text[before] == PhraseMark) continue;

        const bool allowed = ruleBreaks[visible.offsets[index]];
        const bool insideRun = visible.hasPhraseMarks && IsJapanese(text[before]) && IsJapanese(text[index]);
        result.allowed[index] = allowed;
        result.preferred[index] = allowed && (!insideRun || text[index - 1] == PhraseMark);
    }
    return result;
}

std::string WithoutPhraseMarks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t start = 0;;) {
        const size_t mark = text.find(PhraseMarkUtf8, start);
        result += text.substr(start, mark - start);
        if (mark == std::string_view::npos) return result;
        start = mark + PhraseMarkUtf8.size();
    }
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

bool IsJapanese(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    const bool kanaAndMarks = within(U'\u3001', U'\u30ff') || within(U'\u31f0', U'\u31ff');
    const bool ideographs = within(U'\u3400', U'\u4dbf') || within(U'\u4e00', U'\u9fff') ||
                            within(U'\uf900', U'\ufaff') || within(U'\U00020000', U'\U0002ffff');
    const bool fullWidth = within(U'\uff00', U'\uffef');
    return kanaAndMarks || ideographs || fullWidth || code == U'…' || code == U'‥';
}

} // namespace engine
