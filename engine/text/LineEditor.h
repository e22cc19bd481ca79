#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One line of text being edited, with its caret and its selection. Positions count characters.
class LineEditor {
public:
    std::string Text() const;
    const std::u32string& Characters() const { return m_Characters; }
    int Length() const { return static_cast<int>(m_Characters.size()); }
    /// Replaces everything. The caret keeps its distance from the end, so that cleaning up input does not move it.
    void SetText(std::string_view text);

    int Caret() const { return m_Caret; }
    void MoveCaret(int position, bool select = false);
    void SelectAll();
    int SelectionBegin() const { return std::min(m_Caret, m_Anchor); }
    int SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::string SelectedText() const;

    /// Types over the selection. Control characters are dropped, and so is whatever would take the line past `limit`
    /// UTF-16 units (0: no limit).
    void Insert(std::string_view text, int limit = 0);
    /// Removes the selection, or else the character before (-1) or after (+1) the caret.
    void Erase(int direction);

private:
    void EraseSelection();

    std::u32string m_Characters;
    int m_Caret = 0;
    int m_Anchor = 0;
};

} // namespace engine
