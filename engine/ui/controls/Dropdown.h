#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Text;
class Toggle;

/// One choice from a list that unfolds on a tap, above everything else, and folds on a choice or a touch elsewhere.
class Dropdown : public Control, public IPointerClickHandler {
public:
    int GetValue() const { return m_Value; }
    /// Raises `changed` when the choice changes.
    void SetValue(int index);
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;
    void OnDisabled() override;
    void LateUpdate() override;

    Ref<Text> caption;
    /// Switched off in the template.
    Ref<Object> list;
    /// The row that is copied for each option; its first text gets the option's words.
    Ref<Toggle> item;
    std::vector<std::string> options;
    Event<int> changed;

private:
    DESCRIBED;

    void AddRow(int index);
    void RaiseList();

    int m_Value = 0;
    std::vector<Ref<Object>> m_Parts;
};

} // namespace engine
