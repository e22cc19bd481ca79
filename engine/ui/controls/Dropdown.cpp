/*
 * Lets the player pick one of several options from a list made of copies of a template row. A
 * click opens the list, adds a row for each option and puts a blocker behind them; a change of a
 * row or a click on the blocker closes it again. The rows and the blocker are held in m_Parts
 * until Hide destroys them. The caption is set from the value in every LateUpdate.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(engine::Dropdown, engine::Control) {
    FIELD(caption);
    FIELD(list);
    FIELD(item);
    FIELD(options);
    FIELD_AS("value", m_Value);
    FIELD(changed);
}

namespace engine {
namespace {

constexpr int ListOrder = 30000;
/// Wider than any screen, in canvas units.
constexpr float BlockerSize = 20000;

void Raise(Object& object, int order) {
    // Takes the layer of the outermost canvas, so that within it the order alone decides. The
    // object has to lie on or below a canvas.
    const std::string layer = Canvas::RootOf(object)->sortingLayer;
    const auto canvas = object.GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = layer;
    canvas->sortingOrder = order;
}

} // namespace

void Dropdown::SetValue(int index) {
    // The upper limit is applied first: with three options 7 becomes 2, and with none the limit of
    // -1 is raised to 0, for which LateUpdate shows an empty caption.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(m_Value, index) != index) changed.Invoke(index);
}

void Dropdown::Show() {
    // Without this, a second call would add all the rows again.
    if (list->IsActiveSelf()) return;
    item->GetObject().SetActive(false);
    list->SetActive(true);
    for (int index = 0; std::cmp_less(index, options.size()); ++index) {
        AddRow(index);
    }
    RaiseList();
}

void Dropdown::Hide() {
    // Empties m_Parts before anything is destroyed, so a repeated Hide, as from OnDisabled with
    // the list closed, finds nothing to destroy.
    for (const Ref<Object>& part : std::exchange(m_Parts, {})) {
        if (part) part->Destroy();
    }
    list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Show();
}

void Dropdown::OnDisabled() {
    Control::OnDisabled();
    Hide();
}

void Dropdown::LateUpdate() {
    caption->SetPlainText(m_Value >= 0 && std::cmp_less(m_Value, options.size()) ? options[m_Value] : "");
}

void Dropdown::AddRow(int index) {
    const Ref<Toggle> row = Instantiate(item, item->GetObject().Parent());
    row->GetObject().SetActive(true);
    row->GetObject().GetInChildren<Text>()->SetPlainText(options[index]);
    row->SetOnSilently(index == m_Value);
    // The row's new state is ignored, so switching off the current row closes the list too, and
    // SetValue then announces nothing. Hiding first means that listeners of `changed` find the
    // list closed.
    row->changed.Add(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
    m_Parts.emplace_back(row->GetObject());
}

void Dropdown::RaiseList() {
    const Ref<Object> blocker = Object::Create("Blocker", GetObject());
    blocker->Add<Graphic>()->GetRect().SetSize(Vec2(BlockerSize));
    blocker->Add<Button>()->click.Add(this, &Dropdown::Hide);
    m_Parts.push_back(blocker);
    // One below the list, so that the rows stay in front of the blocker.
    Raise(*blocker, ListOrder - 1);
    Raise(*list, ListOrder);
}

} // namespace engine
