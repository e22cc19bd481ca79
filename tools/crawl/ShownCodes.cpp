#include "tools/crawl/ShownCodes.h"

#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"

#include <fmt/format.h>

namespace {

constexpr size_t ShortestCode = 9;
/// The most kept, the latest: a code issued again replaces the one before it.
constexpr size_t MostCodes = 2;

} // namespace

// A code need not hold a digit: one of the stand-in's codes in thirty has none, and a rule that asked for one would let
// the same seed crawl differently.
bool ShownCodes::IsCode(const std::string& text) {
    const auto isCodeLetter = [](char letter) {
        return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
    };
    return text.size() >= ShortestCode && std::ranges::all_of(text, isCodeLetter);
}

bool ShownCodes::Note(Object& window) {
    const size_t known = m_Numbers.size();
    m_ShownTogether = 0;
    window.ForEachInTree(Search::ActiveOnly, [this](Object& object) {
        const Ref<Text> label = object.Get<Text>();
        if (!label || !IsCode(label->GetText()) || object.GetInParents<TextField>()) return;
        const std::string text = label->GetText();
        const int number = m_Numbers.try_emplace(text, static_cast<int>(m_Numbers.size()) + 1).first->second;
        const Ref<Object> group = object.Parent();
        std::erase_if(m_Latest, [&text](const ShownCode& code) { return code.text == text; });
        m_Latest.push_back({.text = text, .number = number, .group = group ? group->Name() : std::string()});
        if (m_Latest.size() > MostCodes) m_Latest.erase(m_Latest.begin());
        ++m_ShownTogether;
    });
    return m_Numbers.size() > known;
}

bool ShownCodes::IsShownFor(const ShownCode& code, const std::string& fieldPath) {
    const size_t last = fieldPath.rfind('/');
    if (code.group.empty() || last == std::string::npos || last == 0) return false;
    const size_t before = fieldPath.rfind('/', last - 1);
    const size_t start = before == std::string::npos ? 0 : before + 1;
    return fieldPath.substr(start, last - start) == code.group;
}

std::string ShownCodes::HeldBy(const std::vector<TappableControl>& controls) const {
    std::string held;
    for (const TappableControl& control : controls) {
        if (!control.isTextField) continue;
        const auto code = std::ranges::find(m_Latest, control.text, &ShownCode::text);
        if (code == m_Latest.end()) continue;
        held += fmt::format("{} holds the code shown {}\n", control.path, code->number);
    }
    return held;
}
