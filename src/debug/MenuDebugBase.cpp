/*
 * Copies the button and text templates into the screen, sizes each copy and remembers it in the
 * list of its kind, so that the delete methods can destroy it later. Place does the shared part;
 * the create methods add the text or the click action and hand back the component rather than the
 * object.
 */
#include "debug/MenuDebugBase.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(MenuDebugBase, MenuBehaviour) {
    FIELD(m_Button);
    FIELD(m_Text);
    FIELD(m_TableView);
}

Ref<Object> MenuDebugBase::Place(const Ref<Object>& original, Rect rectangle) {
    const Ref<Object> copy = Instantiate(original, GetObject());
    if (!copy) return {};
    copy->SetLocalPosition({rectangle.x, rectangle.y, 0});
    if (const auto rect = copy->Get<RectTransform>()) rect->SetSize(rectangle.Size());
    copy->SetActive(true);
    return copy;
}

Ref<Text> MenuDebugBase::CreateText(const std::string& caption, Rect rectangle) {
    const Ref<Object> copy = Place(m_Text, rectangle);
    if (!copy) return {};
    // The copy is listed before its Text is looked up, so DeleteText destroys it even when the
    // lookup finds nothing and the caller gets an empty reference.
    m_TextList.push_back(copy);
    const auto text = copy->GetInChildren<Text>();
    if (text) text->SetPlainText(caption);
    return text;
}

Ref<Button> MenuDebugBase::CreateButton(const std::string& /*caption*/, Rect rectangle, Callback<void()> action) {
    const Ref<Object> copy = Place(m_Button, rectangle);
    if (!copy) return {};
    m_ButtonList.push_back(copy);
    const auto button = copy->Get<Button>();
    if (button) button->click.Add(std::move(action));
    return button;
}

void MenuDebugBase::DeleteText() {
    for (const Ref<Object>& text : m_TextList) {
        if (text) text->Destroy();
    }
    m_TextList.clear();
}

void MenuDebugBase::DeleteButton() {
    for (const Ref<Object>& button : m_ButtonList) {
        if (button) button->Destroy();
    }
    m_ButtonList.clear();
}

void MenuDebugBase::DeleteTableView() {
    if (m_ScrollView) m_ScrollView->Destroy();
    m_ScrollView = {};
}

void MenuDebugBase::DeleteAll() {
    DeleteText();
    DeleteButton();
    DeleteTableView();
}
