/*
 * Turns a sequence of draw calls, repeated in each pass, into lasting scene objects. Take hands
 * out the next control of a kind in call order and makes one from its template only when the pool
 * runs out; Advance then moves the current area's cursor. Areas form a stack: Begin lays down the
 * root, groups and scroll views push their own, and closing one pops it and moves the cursor of
 * the area below. Controls keep their state by position, so a pass that asks in another order
 * meets another control's state.
 */
#include "debug/gui/DebugGui.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/SceneNodeUtil.h"

DESCRIBE(DebugGui, Component) {
    FIELD(m_Root);
    FIELD(m_ButtonTemplate);
    FIELD(m_LabelTemplate);
    FIELD(m_FieldTemplate);
    FIELD(m_SliderTemplate);
    FIELD(m_GroupTemplate);
    FIELD(m_ScrollTemplate);
}

namespace {

constexpr Vec2 TopLeft{0, 1};
constexpr float GroupInset = 8;
constexpr float GroupTitleHeight = 34;

// Anchors and pivot both sit at the top left, so x runs right and y, negated here, runs down from
// the parent's top edge.
void PlaceAt(Object& object, float x, float y, float width, float height) {
    const auto rect = object.Get<RectTransform>();
    if (!rect) return;
    rect->SetAnchors(TopLeft, TopLeft);
    rect->SetPivot(TopLeft);
    rect->SetPosition({x, -y});
    rect->SetSize({width, height});
}

} // namespace

const Ref<Object>& DebugGui::TemplateOf(Kind kind) const {
    switch (kind) {
    case Kind::Button: return m_ButtonTemplate;
    case Kind::Label: return m_LabelTemplate;
    case Kind::Field: return m_FieldTemplate;
    case Kind::Slider: return m_SliderTemplate;
    case Kind::Group: return m_GroupTemplate;
    default: return m_ScrollTemplate;
    }
}

void DebugGui::Begin() {
    m_Next.fill(0);
    for (auto& controls : m_Controls) {
        for (Control& control : controls) {
            control.isUsed = false;
        }
    }
    // Replaces the whole stack, so each pass starts at the top of the root. Begin must come before
    // the first control, because Current needs an area to return.
    m_Areas = {{.parent = Ref<Object>(m_Root->GetObject()), .width = m_Root->Width()}};
}

void DebugGui::End() {
    for (auto& controls : m_Controls) {
        for (Control& control : controls) {
            // Hidden rather than destroyed: Take shows it again when a later pass reaches this
            // position.
            if (!control.isUsed && control.object) control.object->SetActive(false);
        }
    }
}

DebugGui::Control& DebugGui::Take(Kind kind, float height) {
    auto& controls = m_Controls.at(static_cast<size_t>(kind));
    size_t& next = m_Next.at(static_cast<size_t>(kind));
    if (next == controls.size()) {
        Control made{.object = Instantiate(TemplateOf(kind), Current().parent)};
        if (const auto button = made.object ? made.object->Get<engine::Button>() : nullptr) {
            // The handler finds its control by kind and index at the time of the press. A pointer
            // to the control would dangle once push_back moves the vector's elements.
            const size_t index = next;
            button->click.Add(
                {this, [this, kind, index] { m_Controls.at(static_cast<size_t>(kind)).at(index).isPressed = true; }});
        }
        controls.push_back(std::move(made));
    }
    Control& control = controls.at(next++);
    control.isUsed = true;
    Area& area = Current();
    // An even share of the area, less the gap: an area 292 wide with two columns puts them 146
    // apart, each 140 wide.
    const float width = area.width / static_cast<float>(area.columns) - Gap;
    const float x = static_cast<float>(area.column) * (area.width / static_cast<float>(area.columns));
    // Set in each pass, as the same control may be asked for inside another group or scroll view
    // than before.
    control.object->SetParent(area.parent);
    control.object->SetActive(true);
    PlaceAt(*control.object, x, area.y, width, height);
    return control;
}

// Steps to the next column and, after the last one, to a new line below the tallest control of the
// finished line. Two columns with heights 44 and 60 move y by 60 + 6 = 66.
void DebugGui::Advance(float height) {
    Area& area = Current();
    area.lineHeight = std::max(area.lineHeight, height);
    if (++area.column < area.columns) return;
    area.column = 0;
    area.y += area.lineHeight + Gap;
    area.lineHeight = 0;
}

bool DebugGui::Button(const std::string& label, float height) {
    Control& control = Take(Kind::Button, height);
    if (const auto text = control.object->GetInChildren<Text>()) text->SetPlainText(label);
    Advance(height);
    // Reading the press also clears it, so that it is reported in one pass only.
    return std::exchange(control.isPressed, false);
}

void DebugGui::Label(const std::string& text, float height) {
    Control& control = Take(Kind::Label, height);
    if (const auto label = control.object->GetInChildren<Text>()) label->SetPlainText(text);
    Advance(height);
}

std::string DebugGui::TextField(const std::string& text, float height) {
    // Has to be worked out before Take, which raises the counter and may grow the pool. Only a new
    // field receives the caller's text; setting it in each pass would overwrite what the player
    // typed.
    const bool isNew =
        m_Next.at(static_cast<size_t>(Kind::Field)) == m_Controls.at(static_cast<size_t>(Kind::Field)).size();
    Control& control = Take(Kind::Field, height);
    const auto field = control.object->Get<engine::TextField>();
    if (field && isNew) field->SetText(text);
    Advance(height);
    return field ? field->GetText() : text;
}

float DebugGui::Slider(float value, float min, float max) {
    Control& control = Take(Kind::Slider, LineHeight);
    const auto slider = control.object->Get<engine::Slider>();
    Advance(LineHeight);
    if (!slider) return value;
    slider->min = min;
    slider->max = max;
    // A value that the player dragged to since the last pass wins over the one that the caller holds.
    if (slider->GetValue() == control.shown) slider->SetValue(value);
    // Read back rather than taken from the argument: if the slider stores something other than it
    // was given, that difference does not pass for a drag next time.
    control.shown = slider->GetValue();
    return control.shown;
}

void DebugGui::BeginColumns(int columns) {
    Area& area = Current();
    // At least 1, because Take divides by the count.
    area.columns = std::max(1, columns);
    area.column = 0;
    area.lineHeight = 0;
}

void DebugGui::EndColumns() {
    Area& area = Current();
    // A line cut short has not moved y yet, so it is closed here; Advance has already closed a
    // full one.
    if (area.column != 0) {
        area.y += area.lineHeight + Gap;
        area.column = 0;
        area.lineHeight = 0;
    }
    area.columns = 1;
}

void DebugGui::OpenArea(Control& holder, Ref<Object> content, float inset) {
    const auto rect = holder.object->Get<RectTransform>();
    m_Areas.push_back({.parent = std::move(content), .width = (rect ? rect->Width() : 0) - 2 * inset, .y = inset});
}

void DebugGui::CloseArea(Control& holder, float inset) {
    // The height is known only now that the contents are placed. It is read before the pop, and
    // Advance runs after it, so that the cursor of the area outside moves and not the group's own.
    const float height = Current().y + inset;
    m_Areas.pop_back();
    if (const auto rect = holder.object->Get<RectTransform>()) rect->SetHeight(height);
    Advance(height);
}

void DebugGui::BeginGroup(const std::string& title) {
    Control& group = Take(Kind::Group, LineHeight);
    if (const auto text = SceneNodeUtil::FindChildSceneNodeComponent<Text>(group.object, "Title"))
        text->SetPlainText(title);
    OpenArea(group, group.object, GroupInset);
    // Overrides the inset as the starting y, which leaves room for the title.
    Current().y = GroupTitleHeight;
}

void DebugGui::EndGroup() {
    auto& groups = m_Controls.at(static_cast<size_t>(Kind::Group));
    Control& group = groups.at(m_Next.at(static_cast<size_t>(Kind::Group)) - 1);
    CloseArea(group, GroupInset);
}

void DebugGui::BeginScrollView(Vec2& position, float height) {
    Control& holder = Take(Kind::Scroll, height);
    const auto scroll = holder.object->Get<ScrollView>();
    OpenArea(holder, scroll ? Ref<Object>(scroll->content->GetObject()) : holder.object, 0);
    Current().scrollPosition = &position;
    if (scroll) position = scroll->NormalizedPosition();
}

void DebugGui::EndScrollView() {
    auto& scrolls = m_Controls.at(static_cast<size_t>(Kind::Scroll));
    Control& holder = scrolls.at(m_Next.at(static_cast<size_t>(Kind::Scroll)) - 1);
    const float contentHeight = Current().y;
    m_Areas.pop_back();
    const auto scroll = holder.object->Get<ScrollView>();
    if (scroll) scroll->content->SetHeight(contentHeight);
    const auto rect = holder.object->Get<RectTransform>();
    // The cursor outside moves by the view's own height, however long its content is.
    Advance(rect ? rect->Height() : 0);
}
