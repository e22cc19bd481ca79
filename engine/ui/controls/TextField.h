#pragma once

#include "engine/text/LineEditor.h"
#include "engine/ui/controls/Control.h"

namespace engine {

class Image;
class Text;
struct Keystroke;

/// One line that the player edits, with the keyboard or an input method. Enter or a touch elsewhere ends the editing.
class TextField : public Control, public IPointerClickHandler {
public:
    TextField() { squash = false; }

    std::string GetText() const { return m_Editor.Text(); }
    /// Raises `changed` when the text changes.
    void SetText(std::string text);

    bool IsFocused() const { return m_IsFocused; }
    void Focus();
    void EndEdit();

    void OnPointerClick(PointerEvent& event) override;
    void OnDisabled() override;
    void Update() override;
    void LateUpdate() override;

    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    /// In UTF-16 units; 0 for no limit.
    int limit = 0;
    Event<std::string> changed;
    Event<std::string> editEnded;

private:
    bool IsTouchedElsewhere() const;
    void Apply(const Keystroke& stroke);
    void ShowMark(int begin, int end, bool isComposing);

    LineEditor m_Editor;
    /// The caret, the selection, or the line under what is being composed.
    Ref<Image> m_Mark;
    bool m_IsFocused = false;
};

} // namespace engine
