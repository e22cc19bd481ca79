#pragma once

#include "ui/screens/MenuBehaviour.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// A full screen for debugging, which makes buttons, texts and a table view from its three templates and deletes
/// them again.
class MenuDebugBase : public MenuBehaviour {
public:
    /// The rectangle's x and y are the copy's position in the screen, its width and height the copy's size.
    Ref<Text> CreateText(const std::string& caption, Rect rectangle);
    /// The button shows what its template shows: the caption is not put on it.
    Ref<Button> CreateButton(const std::string& caption, Rect rectangle, Callback<void()> action);
    template <class T>
    Ref<T> CreateTableView() {
        const Ref<Object> copy = Instantiate(m_TableView, GetObject());
        return copy ? copy->Get<T>() : Ref<T>();
    }
    void DeleteText();
    void DeleteButton();
    void DeleteTableView();
    void DeleteAll();

    size_t TextCount() const { return m_TextList.size(); }
    size_t ButtonCount() const { return m_ButtonList.size(); }

protected:
    Ref<Object> m_Button;
    Ref<Object> m_Text;
    Ref<Object> m_TableView;

private:
    DESCRIBED;

    Ref<Object> Place(const Ref<Object>& original, Rect rectangle);

    std::vector<Ref<Object>> m_ButtonList;
    std::vector<Ref<Object>> m_TextList;
    Ref<Object> m_ScrollView;
};
