/*
 * Builds menu pages at run time by copying template objects, and records the copies so that pages
 * can be cleared again. Texts, links and fields go through Place, which turns menu coordinates,
 * counted from the top left, into a position under the root or a given parent; they are recorded
 * in m_TextList. Lists are recorded in m_ListList and own just enough rows to fill their height.
 * Update shifts those rows as the content scrolls and has the page's initializer fill them for
 * their new index. Widgets inside rows are in m_TextList too, so refilling a row has to take them
 * out there.
 */
#include "debug/DebugMenuBase.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Utf.h"
#include "foundation/SceneNodeUtil.h"

DESCRIBE(DebugMenuBase, Component) {
    FIELD(m_Root);
    FIELD(m_TextTemplate);
    FIELD(m_ListTemplate);
    FIELD(m_ListContentTemplate);
    FIELD(m_InputTemplate);
    FIELD(m_FontSize);
    FIELD(m_Space);
}

namespace {

constexpr Vec2 TopLeft{0, 1};

/// Adds the parent's extent to a coordinate that counts from the far edge.
float FromNearEdge(float place, float extent) {
    // A place of -40 in an extent of 600 gives 560, while 0 stays at the near edge.
    return place < 0 ? place + extent : place;
}

Vec2 ExtentOf(const Object& object) {
    const auto rect = object.Get<RectTransform>();
    return rect ? rect->Extent() : Vec2(0);
}

/// Hangs a rectangle from the top left corner of its parent, or from the whole top edge when it is to be as wide.
void Hang(RectTransform& rect, Vec2 at, Vec2 size, bool isFullWidth) {
    // Anchors at both top corners make the width follow the parent, which is why the full-width
    // calls pass a width of 0.
    rect.SetAnchors(TopLeft, isFullWidth ? Vec2(1, 1) : TopLeft);
    rect.SetPivot(TopLeft);
    rect.SetPosition(at);
    rect.SetSize(size);
}

} // namespace

Ref<Object> DebugMenuBase::Place(const Ref<Object>& original, Vec2 at, Vec2 size, const Ref<Object>& parent,
                                 std::string name) {
    // A missing template gives an empty Ref; the callers then record nothing and return an empty
    // Ref as well.
    if (!original) return {};
    const Ref<Object> under = parent ? parent : Ref<Object>(m_Root->GetObject());
    const Ref<Object> copy = Instantiate(original, under);
    if (!copy) return {};
    const Vec2 extent = ExtentOf(*under);
    const Vec2 corner{FromNearEdge(at.x, extent.x), FromNearEdge(at.y, extent.y)};
    // Menu coordinates grow downwards and rectangle positions upwards, so y changes its sign: a y
    // of -40 under a parent 600 high gives a corner of 560 and a position of -560.
    if (const auto rect = copy->Get<RectTransform>()) Hang(*rect, {corner.x, -corner.y}, size, false);
    copy->SetLocalScale(Vec3(1));
    copy->SetName(std::move(name));
    // Switches on the copy alone, so a template can itself stay inactive and out of sight.
    copy->SetActive(true);
    return copy;
}

Ref<Text> DebugMenuBase::TextPrint(int x, int y, const std::string& text, int layer, const Ref<Object>& parent) {
    return TextPrint(Column(x), Row(y), text, layer, parent);
}

Ref<Text> DebugMenuBase::TextPrint(float x, float y, const std::string& text, int layer, const Ref<Object>& parent) {
    // Allows one font size per UTF-16 unit: at font size 20, 戻る gets 2 * 20 = 40.
    const float width = static_cast<float>(Utf16Length(text) * m_FontSize);
    const Ref<Object> copy = Place(m_TextTemplate, {x, y}, {width, m_FontSize}, parent, "Text");
    if (!copy) return {};
    const auto label = copy->Get<Text>();
    if (label) {
        label->SetPlainText(text);
        label->size = static_cast<float>(m_FontSize);
    }
    const auto rect = copy->Get<RectTransform>();
    // Recorded even when the copy has no Text, so that TextClear can still destroy it.
    m_TextList.emplace_back(rect ? rect->Position() : Vec2(x, -y), Vec2(0), layer, copy);
    return label;
}

Ref<Text> DebugMenuBase::TextLinkPrint(int x, int y, const std::string& text, ClickAction action, int layer,
                                       const Ref<Object>& parent) {
    return TextLinkPrint(Column(x), Row(y), text, std::move(action), layer, parent);
}

Ref<Text> DebugMenuBase::TextLinkPrint(float x, float y, const std::string& text, ClickAction action, int layer,
                                       const Ref<Object>& parent) {
    const Ref<Text> label = TextPrint(x, y, text, layer, parent);
    const auto button = label ? label->GetObject().Get<Button>() : nullptr;
    // A template without a Button still gives a label, only with no action.
    if (!button) return label;
    button->interactable = true;
    button->click.Add(Callback<void()>(this, std::move(action)));
    return label;
}

Ref<TextField> DebugMenuBase::TextInput(int x, int y, int w, const std::string& text, EditAction action, int layer,
                                        const Ref<Object>& parent) {
    // The width counts in halves of the font size: 9 at font size 20 gives 9 * 20 * 0.5 = 90.
    const float width = static_cast<float>(w * m_FontSize) * 0.5f;
    return TextInput(Rect{Column(x), Row(y), width, static_cast<float>(m_FontSize)}, text, std::move(action), layer,
                     parent);
}

Ref<TextField> DebugMenuBase::TextInput(Rect rectangle, const std::string& text, EditAction action, int layer,
                                        const Ref<Object>& parent) {
    const Vec2 size{rectangle.width, m_FontSize};
    const Ref<Object> copy = Place(m_InputTemplate, {rectangle.x, rectangle.y}, size, parent, "Input");
    const auto field = copy ? copy->Get<TextField>() : nullptr;
    if (!field) return {};
    field->interactable = true;
    field->editEnded.Add(Callback<void(std::string)>(this, std::move(action)));
    field->SetText(text);
    if (const auto label = SceneNodeUtil::FindChildSceneNodeComponent<Text>(copy, "Text"))
        label->size = static_cast<float>(m_FontSize);
    m_TextList.emplace_back(copy->Get<RectTransform>()->Position(), size, layer, copy);
    return field;
}

void DebugMenuBase::List(int x, int y, int w, int h, int contentSize, int contentCnt,
                         OnInitializeContentDelegate initializer, int layer) {
    const Rect rectangle{Column(x), Row(y), Column(w), Row(h)};
    List(rectangle, Row(contentSize), contentCnt, std::move(initializer), layer);
}

void DebugMenuBase::List(Rect rectangle, float rowHeight, int itemCount, OnInitializeContentDelegate initializer,
                         int layer) {
    if (!m_ListTemplate) return;
    const Ref<Object> copy = Instantiate(m_ListTemplate, m_Root->GetObject());
    if (!copy) return;
    const Vec2 root = m_Root->Extent();
    const float left = FromNearEdge(rectangle.x, root.x);
    const float top = FromNearEdge(rectangle.y, root.y);
    // A width or height of 0 or less is measured back from the far edge of the root. With a root
    // 600 high, a top of 60 and a height of -90, the list gets -90 + 600 - 60 = 450 and ends 90
    // above the bottom.
    const float width = rectangle.width <= 0 ? rectangle.width + root.x - left : rectangle.width;
    const float height = rectangle.height <= 0 ? rectangle.height + root.y - top : rectangle.height;
    if (const auto rect = copy->Get<RectTransform>()) Hang(*rect, {left, -top}, {width, height}, false);
    copy->SetLocalScale(Vec3(1));
    copy->SetName("List");
    copy->SetActive(true);

    // The entry has to be filled in before the rows are made, because ListContentSetter reads its
    // row height and item count and calls its initializer.
    PartsInfo entry({left, -top}, {0, rowHeight}, layer, copy);
    entry.itemCount = itemCount;
    entry.initializer = std::move(initializer);
    const int visible = rowHeight > 0 ? static_cast<int>(std::ceil(height / rowHeight)) : 0;
    if (const Ref<Object> content = SceneNodeUtil::FindChildSceneNode(copy, "Content")) {
        // The content is as high as all items together, which gives the scrolling its full range
        // though few rows exist: 200 items of 30 make 6000.
        if (const auto rect = content->Get<RectTransform>())
            Hang(*rect, {0, 0}, {0, static_cast<float>(itemCount) * rowHeight}, true);
        // Makes one row more than fits, since a list scrolled by part of a row shows a piece of a
        // row at both ends. A height of 450 with rows of 30 makes 15 + 1 = 16 rows.
        for (int slot = 0; slot <= visible; ++slot) {
            const Ref<Object> row = Instantiate(m_ListContentTemplate, content);
            if (!row) continue;
            row->SetName(std::to_string(slot));
            if (const auto rect = row->Get<RectTransform>())
                Hang(*rect, {0, -static_cast<float>(slot) * rowHeight}, {0, rowHeight}, true);
            row->SetLocalScale(Vec3(1));
            row->SetActive(true);
            entry.itemList.push_back(row);
            if (slot < itemCount) ListContentSetter(slot, row, entry);
        }
    }
    m_ListList.push_back(std::move(entry));
}

void DebugMenuBase::ListContentSetter(int slot, const Ref<Object>& row, PartsInfo& entry) {
    // Slots count from the first row held, items from the start of the list: slot 3 with
    // itemCurrent at 10 shows item 13, placed 13 row heights below the top of the content.
    const int index = slot + entry.itemCurrent;
    if (const auto rect = row->Get<RectTransform>()) rect->SetPosition({0, -entry.size.y * static_cast<float>(index)});
    // The widgets of the item shown before have to go, or the initializer would print over them.
    for (const Ref<Object>& child : row->Children()) {
        TextRemove(*child);
    }
    // Scrolling past either end gives an index outside the list; the row is then hidden and the
    // initializer is not called.
    const bool isItem = index >= 0 && index < entry.itemCount;
    row->SetActive(isItem);
    if (isItem) entry.initializer(index, row);
}

void DebugMenuBase::Update() {
    if (!m_Root || !m_Root->GetObject().IsActive()) return;
    for (PartsInfo& entry : m_ListList) {
        ScrollList(entry);
    }
}

// anchorPos.y holds the scrolling already made up for by moving rows. Starting from 0 with rows of
// 30, a contentY of 70 moves two rows, as 70 and 40 are above 30 but 10 is not; anchorPos.y ends
// at -60 and itemCurrent is 2 higher. While the sum lies between 0 and one row height, nothing
// moves.
void DebugMenuBase::ScrollList(PartsInfo& entry) {
    if (!entry.obj || entry.itemList.empty()) return;
    const Ref<Object> content = SceneNodeUtil::FindChildSceneNode(entry.obj, "Content");
    const auto rect = content ? content->Get<RectTransform>() : nullptr;
    if (!rect) return;
    const float contentY = rect->Position().y;
    const float rowHeight = entry.size.y;
    while (contentY + entry.anchorPos.y > rowHeight) {
        entry.anchorPos.y -= rowHeight;
        std::ranges::rotate(entry.itemList, entry.itemList.begin() + 1);
        // itemCurrent still has its old value here, so the slot just past the end names the next
        // item: 16 rows that start at item 0 give item 16. Raising itemCurrent first would skip
        // one.
        ListContentSetter(static_cast<int>(entry.itemList.size()), entry.itemList.back(), entry);
        ++entry.itemCurrent;
    }
    while (contentY + entry.anchorPos.y < 0) {
        entry.anchorPos.y += rowHeight;
        std::ranges::rotate(entry.itemList, entry.itemList.end() - 1);
        // Going back, itemCurrent drops first, because the row now in front takes slot 0 and shows
        // the item before the old first one.
        --entry.itemCurrent;
        ListContentSetter(0, entry.itemList.front(), entry);
    }
}

// A negative layer stands for all layers. Entries whose object has already gone are dropped too,
// just without a Destroy.
void DebugMenuBase::TextClear(int layer) {
    if (layer < 0) {
        for (const PartsInfo& widget : m_TextList) {
            if (widget.obj) widget.obj->Destroy();
        }
        m_TextList.clear();
        return;
    }
    std::erase_if(m_TextList, [layer](const PartsInfo& widget) {
        if (widget.layer != layer) return false;
        if (widget.obj) widget.obj->Destroy();
        return true;
    });
}

// Matches by address and does nothing for an object that is not recorded, so callers can pass each
// child of a row without checking it.
void DebugMenuBase::TextRemove(const Object& target) {
    const auto found = std::ranges::find_if(
        m_TextList, [&target](const PartsInfo& widget) { return widget.obj && &*widget.obj == &target; });
    if (found == m_TextList.end()) return;
    found->obj->Destroy();
    m_TextList.erase(found);
}

void DebugMenuBase::ListClear(int layer) {
    if (layer < 0) {
        for (const PartsInfo& list : m_ListList) {
            if (list.obj) list.obj->Destroy();
        }
        m_ListList.clear();
        return;
    }
    // The lists are gathered first because ListRemove erases from m_ListList, which would upset a
    // loop still walking through it.
    std::vector<Ref<Object>> lists;
    for (const PartsInfo& list : m_ListList) {
        if (list.layer == layer && list.obj) lists.push_back(list.obj);
    }
    for (const Ref<Object>& list : lists) {
        ListRemove(*list);
    }
}

void DebugMenuBase::ListRemove(const Object& target) {
    const auto found = std::ranges::find_if(
        m_ListList, [&target](const PartsInfo& list) { return list.obj && &*list.obj == &target; });
    if (found == m_ListList.end()) return;
    for (const Ref<Object>& child : found->obj->Children()) {
        TextRemove(*child);
    }
    found->obj->Destroy();
    m_ListList.erase(found);
}

void DebugMenuBase::Clear(int layer) {
    TextClear(layer);
    ListClear(layer);
}

// Counts for widgets made from now on; texts already on the page keep the size they were given.
void DebugMenuBase::FontSize(int size, int space) {
    m_FontSize = size;
    m_Space = space;
}

void DebugMenuBase::MenuShow() {
    m_Root->GetObject().SetActive(true);
}

void DebugMenuBase::MenuHide() {
    m_Root->GetObject().SetActive(false);
}

bool DebugMenuBase::IsShown() const {
    return m_Root && m_Root->GetObject().IsActive();
}
