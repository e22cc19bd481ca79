#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
class Text;
class TextField;
} // namespace engine

/// Builds text-only debug pages at run time on a grid of font sizes: texts, links, one-line input fields and lists
/// whose rows are filled on demand. Every widget is registered with a layer, so that a page can be wiped before the
/// next one is drawn. A list keeps only as many row objects as fit into it, plus one, and binds them to other items
/// as it scrolls.
class DebugMenuBase : public Component {
public:
    using OnInitializeContentDelegate = std::function<void(int index, const Ref<Object>& row)>;
    using ClickAction = std::function<void()>;
    using EditAction = std::function<void(const std::string&)>;

    struct PartsInfo {
        PartsInfo(Vec2 pos, Vec2 size, int layer, Ref<Object> obj)
            : pos(pos), size(size), obj(std::move(obj)), layer(layer) {}

        Vec2 pos;
        /// An input field's width and height; a list's (0, row height).
        Vec2 size;
        Ref<Object> obj;
        int layer = 0;
        /// Of a list: its y is minus the row height times the rows scrolled past.
        Vec2 anchorPos{0};
        /// Of a list: its row objects, top first.
        std::vector<Ref<Object>> itemList;
        int itemCount = 0;
        /// Of a list: the item that the first row object shows.
        int itemCurrent = 0;
        OnInitializeContentDelegate initializer;
    };

    // Grid units: x counts columns of the font size, y rows of the font size and the row space, from the top left
    // corner of the parent; a negative x or y counts from its right or bottom edge.
    Ref<Text> TextPrint(int x, int y, const std::string& text, int layer = 0, const Ref<Object>& parent = {});
    Ref<Text> TextPrint(float x, float y, const std::string& text, int layer = 0, const Ref<Object>& parent = {});
    Ref<Text> TextLinkPrint(int x, int y, const std::string& text, ClickAction action, int layer = 0,
                            const Ref<Object>& parent = {});
    Ref<Text> TextLinkPrint(float x, float y, const std::string& text, ClickAction action, int layer = 0,
                            const Ref<Object>& parent = {});
    /// `w` counts half columns.
    Ref<TextField> TextInput(int x, int y, int w, const std::string& text, EditAction action, int layer = 0,
                             const Ref<Object>& parent = {});
    /// The rectangle's x and y are its left and top edge.
    Ref<TextField> TextInput(Rect rectangle, const std::string& text, EditAction action, int layer = 0,
                             const Ref<Object>& parent = {});
    /// A width or height of 0 or less reaches that far short of the root's edge. `contentSize` is in grid rows.
    void List(int x, int y, int w, int h, int contentSize, int contentCnt, OnInitializeContentDelegate initializer,
              int layer = 0);
    void List(Rect rectangle, float rowHeight, int itemCount, OnInitializeContentDelegate initializer, int layer = 0);
    void ListContentSetter(int slot, const Ref<Object>& row, PartsInfo& entry);

    /// A negative layer clears all.
    void TextClear(int layer);
    void TextRemove(const Object& target);
    void ListClear(int layer);
    void ListRemove(const Object& target);
    void Clear(int layer);
    void FontSize(int size, int space);
    void MenuShow();
    void MenuHide();
    bool IsShown() const;

    const std::vector<PartsInfo>& Texts() const { return m_TextList; }
    const std::vector<PartsInfo>& Lists() const { return m_ListList; }

protected:
    void Update() override;

    Ref<RectTransform> m_Root;
    Ref<Object> m_TextTemplate;
    Ref<Object> m_ListTemplate;
    Ref<Object> m_ListContentTemplate;
    Ref<Object> m_InputTemplate;
    int m_FontSize = 16;
    int m_Space = 0;

private:
    DESCRIBED;

    float Column(int x) const { return static_cast<float>(x * m_FontSize); }
    float Row(int y) const { return static_cast<float>(y * (m_FontSize + m_Space)); }
    /// Places a copy under PARENT, or the root, with its top left corner at (x, -y) from the parent's.
    Ref<Object> Place(const Ref<Object>& original, Vec2 at, Vec2 size, const Ref<Object>& parent, std::string name);
    void ScrollList(PartsInfo& entry);

    std::vector<PartsInfo> m_TextList;
    std::vector<PartsInfo> m_ListList;
};
