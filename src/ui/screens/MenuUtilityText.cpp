/*
 * Joins signs and separators from the master's Global texts to values, and strips blanks from
 * typed text.
 */
#include "ui/screens/MenuUtilityText.h"

#include "data/master/MasterDataManager.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"

namespace {

constexpr int AddedValueFormat = 2;
constexpr int PlusSign = 3;
constexpr int ListSeparator = 5;

std::string StoredText(int id) {
    return Master().GetText(TextCategory::Global, id, false);
}

} // namespace

std::string MenuUtilityText::TextAddSeparator(const std::string& text) {
    return text + StoredText(ListSeparator);
}

std::string MenuUtilityText::GetPlusText(int value) {
    // The sign's text goes in front of the number, and the two fill the format as one argument.
    return Format(StoredText(AddedValueFormat), StoredText(PlusSign) + std::to_string(value));
}

std::string MenuUtilityText::RemoveBlanks(std::string text) {
    for (const char* blank : {"\r", "\n", " ", "\u3000"}) {
        text = ReplaceAll(text, blank, "");
    }
    return text;
}
