#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
} // namespace engine

/// An immediate-mode overlay for test scenes. A component draws it anew in each pass, top to bottom, between Begin
/// and End: a button answers whether it was pressed since the last pass. Each kind of control comes from a template,
/// and the controls are kept from pass to pass in the order in which they are asked for.
class DebugGui : public Component {
public:
    static constexpr float LineHeight = 44;
    static constexpr float Gap = 6;

    void Begin();
    /// Hides what this pass did not ask for.
    void End();

    bool Button(const std::string& label, float height = LineHeight);
    void Label(const std::string& text, float height = LineHeight);
    /// What the field holds after the player's edits.
    std::string TextField(const std::string& text, float height = LineHeight);
    float Slider(float value, float min, float max);

    /// What follows lies `columns` to a line until EndColumns.
    void BeginColumns(int columns);
    void EndColumns();
    /// A framed group with a title.
    void BeginGroup(const std::string& title);
    void EndGroup();
    /// A scrolling area of HEIGHT; POSITION keeps where it was scrolled to.
    void BeginScrollView(Vec2& position, float height);
    void EndScrollView();

private:
    DESCRIBED;

    enum class Kind { Button, Label, Field, Slider, Group, Scroll, Count };

    struct Control {
        Ref<Object> object;
        bool isPressed = false;
        bool isUsed = false;
        /// Of a slider: the value that it showed at the end of the last pass.
        float shown = 0;
    };

    /// Where controls go: a parent and a cursor, and for columns the line's tallest control.
    struct Area {
        Ref<Object> parent;
        float width = 0;
        float y = 0;
        int columns = 1;
        int column = 0;
        float lineHeight = 0;
        Vec2* scrollPosition = nullptr;
    };

    Control& Take(Kind kind, float height);
    void Advance(float height);
    Area& Current() { return m_Areas.back(); }
    const Ref<Object>& TemplateOf(Kind kind) const;
    void OpenArea(Control& holder, Ref<Object> content, float inset);
    void CloseArea(Control& holder, float inset);

    Ref<RectTransform> m_Root;
    Ref<Object> m_ButtonTemplate;
    Ref<Object> m_LabelTemplate;
    Ref<Object> m_FieldTemplate;
    Ref<Object> m_SliderTemplate;
    Ref<Object> m_GroupTemplate;
    Ref<Object> m_ScrollTemplate;

    std::array<std::vector<Control>, static_cast<size_t>(Kind::Count)> m_Controls;
    std::array<size_t, static_cast<size_t>(Kind::Count)> m_Next{};
    std::vector<Area> m_Areas;
};
