/*
 * Edits one line as code points, with a caret and an anchor whose span is the selection; each
 * change to the text ends in MoveCaret, which clamps the caret to the new length.
 */
#include "engine/text/LineEditor.h"

#include "engine/util/Utf.h"

namespace engine {

std::string LineEditor::Text() const {
    return EncodeUtf8(m_Characters);
}

void LineEditor::SetText(std::string_view text) {
    const int afterCaret = Length() - m_Caret;
    m_Characters = DecodeUtf8(text);
    MoveCaret(Length() - afterCaret);
}

void LineEditor::MoveCaret(int position, bool select) {
    m_Caret = std::clamp(position, 0, Length());
    if (!select) m_Anchor = m_Caret;
}

void LineEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = Length();
}

std::string LineEditor::SelectedText() const {
    return EncodeUtf8(m_Characters.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void LineEditor::Insert(std::string_view text, int limit) {
    EraseSelection();
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, [](char32_t code) { return code < U' ' || code == U'\x7f'; });
    // Measured once the selection is gone, so the room it took counts as free.
    if (limit > 0) typed = DecodeUtf8(TruncateUtf16(EncodeUtf8(typed), limit - Utf16Length(Text())));
    m_Characters.insert(m_Caret, typed);
    MoveCaret(m_Caret + static_cast<int>(typed.size()));
}

void LineEditor::Erase(int direction) {
    // Selects the neighbouring character for EraseSelection to remove; at either end of the line
    // the clamp leaves the selection empty, and nothing goes.
    if (!HasSelection()) MoveCaret(m_Caret + direction, true);
    EraseSelection();
}

void LineEditor::EraseSelection() {
    m_Characters.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    MoveCaret(SelectionBegin());
}

} // namespace engine
