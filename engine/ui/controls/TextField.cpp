#include "engine/ui/controls/TextField.h"

#include "engine/device/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(engine::TextField, engine::Control) {
    FIELD(label);
    OPTIONAL_FIELD(placeholder);
    FIELD(limit);
    PROPERTY("text", GetText, SetText);
    FIELD(changed);
    FIELD(editEnded);
}

namespace engine {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1;
constexpr float SelectionAlpha = 0.25f;

/// Where the character `index` begins, from the label's left edge.
float PenAt(const TextLayout& layout, int index) {
    return std::cmp_less(index, layout.characters.size()) ? layout.characters[index].pen.x : layout.endPen.x;
}

} // namespace

void TextField::SetText(std::string text) {
    if (text == GetText()) return;
    m_Editor.SetText(text);
    changed.Invoke(GetText());
}

void TextField::Focus() {
    if (m_IsFocused || !IsInteractable()) return;
    for (const auto& other : FindComponents<TextField>()) {
        if (other) other->EndEdit();
    }
    m_IsFocused = true;
    m_Editor.MoveCaret(m_Editor.Length());
    const Rect area = ScreenRect(GetObject());
    Service<Input>().StartTextInput(area.Min(), area.Max());
}

void TextField::EndEdit() {
    if (!std::exchange(m_IsFocused, false)) return;
    Service<Input>().StopTextInput();
    editEnded.Invoke(GetText());
}

void TextField::OnPointerClick(PointerEvent& event) {
    Focus();
    const auto local = ScreenToLocal(label->GetObject(), event.position);
    if (!m_IsFocused || !local) return;
    const float x = local->x - label->GetRect().LowerLeft().x;
    const auto isBefore = [x](const PlacedCharacter& character) { return character.pen.x + character.advance / 2 < x; };
    m_Editor.MoveCaret(static_cast<int>(std::ranges::count_if(label->Layout().characters, isBefore)));
}

void TextField::OnDisabled() {
    Control::OnDisabled();
    if (std::exchange(m_IsFocused, false)) Service<Input>().StopTextInput();
}

void TextField::Update() {
    if (!m_IsFocused) return;
    for (const Keystroke& stroke : Service<Input>().Keystrokes()) {
        const std::string before = GetText();
        if (m_IsFocused) Apply(stroke);
        if (GetText() != before) changed.Invoke(GetText());
    }
    if (!IsInteractable() || IsTouchedElsewhere()) EndEdit();
}

void TextField::LateUpdate() {
    LineEditor shown = m_Editor;
    const std::string composition = m_IsFocused ? Service<Input>().Composition() : "";
    const int begin = shown.SelectionBegin();
    if (!composition.empty()) shown.Insert(composition);
    label->SetPlainText(shown.Text());
    if (placeholder) placeholder->SetActive(shown.Length() == 0);
    if (m_IsFocused) ShowMark(begin, shown.SelectionEnd(), !composition.empty());
    if (m_Mark) m_Mark->SetEnabled(m_IsFocused);
}

bool TextField::IsTouchedElsewhere() const {
    return std::ranges::any_of(Service<Input>().Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !CoversScreenPoint(GetObject(), touch.position);
    });
}

void TextField::Apply(const Keystroke& stroke) {
    if (!stroke.key) return m_Editor.Insert(stroke.text, limit);
    switch (*stroke.key) {
    case Key::Enter: return EndEdit();
    case Key::Backspace: return m_Editor.Erase(-1);
    case Key::Delete: return m_Editor.Erase(1);
    case Key::Left: return m_Editor.MoveCaret(m_Editor.Caret() - 1, stroke.shift);
    case Key::Right: return m_Editor.MoveCaret(m_Editor.Caret() + 1, stroke.shift);
    case Key::Home: return m_Editor.MoveCaret(0, stroke.shift);
    case Key::End: return m_Editor.MoveCaret(m_Editor.Length(), stroke.shift);
    case Key::SelectAll: return m_Editor.SelectAll();
    case Key::Paste: return m_Editor.Insert(Service<Clipboard>().GetText(), limit);
    case Key::Copy:
    case Key::Cut:
        if (!m_Editor.HasSelection()) return;
        Service<Clipboard>().SetText(m_Editor.SelectedText());
        if (*stroke.key == Key::Cut) m_Editor.Erase(1);
        return;
    default: return;
    }
}

void TextField::ShowMark(int begin, int end, bool isComposing) {
    if (!m_Mark) m_Mark = Object::Create("Caret", label->GetObject())->Add<Image>();
    const bool isCaret = begin == end;
    const bool isBlinkedOff = isCaret && std::fmod(Time::UnscaledNow(), BlinkSeconds) > BlinkSeconds / 2;
    m_Mark->hit = false;
    m_Mark->color = label->color.WithAlpha(isBlinkedOff ? 0 : isCaret || isComposing ? 1 : SelectionAlpha);

    const float left = PenAt(label->Layout(), begin);
    const float right = std::max(PenAt(label->Layout(), end), left + CaretWidth);
    const float bottom = -label->size / 2 - CaretWidth;
    RectTransform& rect = m_Mark->GetRect();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetOffsets({left, bottom}, {right, isComposing ? bottom + CaretWidth : -bottom});
}

} // namespace engine
