/*
 * Draws the rows of a ChoiceList: filling a cell stores the row's callback, and a click on its
 * button runs it.
 */
#include "board/items/window/ChoiceList.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

/// One row of a ChoiceList.
class SelectItem : public UITableViewCell<SelectItemData> {
public:
    void UpdateContent(const SelectItemData& row) override {
        m_NameText->SetText(row.Name);
        // A disabled row keeps its name on show, but its button takes no click.
        m_Button->interactable = row.IsEnabled;
        m_Callback = row.Callback;
    }

private:
    DESCRIBED;

    void OnClickButton() { m_Callback(); }

    Ref<Text> m_NameText;
    Ref<Button> m_Button;
    Callback<void()> m_Callback;
};

DESCRIBE(SelectItem, TableViewCellBase) {
    FIELD(m_NameText);
    FIELD(m_Button);
    HANDLER(OnClickButton);
}

DESCRIBE(ChoiceList, TableView) {}
