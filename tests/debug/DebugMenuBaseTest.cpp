/*
 * Checks how the debug menu places texts and lists on a character grid, reuses list rows while
 * scrolling, and clears by layer. GridMenu supplies the root and the templates that the base class
 * copies, so Build() has to run before anything is printed. With cells of 16 units on a root of
 * 640 x 480, the expected positions can be worked out by hand. Scrolling takes effect in the next
 * host step, not when the content is moved.
 */
#include "debug/DebugMenuBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/HostTest.h"

namespace {

constexpr Vec2 RootSize{640, 480};

/// A menu with plain templates on a root of 640 × 480, at font size 16 without row space.
class GridMenu : public DebugMenuBase {
public:
    void Build() {
        m_Root = Rect("root", {});
        m_Root->SetSize(RootSize);
        m_TextTemplate = Template("text");
        m_TextTemplate->Add<Text>();
        m_TextTemplate->Add<engine::Button>()->interactable = false;
        m_ListTemplate = Template("list");
        // The content is a child of the list template, so a copied list brings its own, which the
        // tests find by this name.
        const Ref<Object> content = Object::Create("Content", m_ListTemplate);
        content->Add<RectTransform>();
        m_ListTemplate->Add<ScrollView>()->content = content->Get<RectTransform>();
        m_ListContentTemplate = Template("row");
    }

private:
    static Ref<RectTransform> Rect(const char* name, const Ref<Object>& parent) {
        return Object::Create(name, parent)->Add<RectTransform>();
    }

    Ref<Object> Template(const char* name) {
        const Ref<Object> made = Object::Create(name, GetObject());
        made->Add<RectTransform>();
        // Templates stay inactive so that they do not show up beside their copies.
        made->SetActive(false);
        return made;
    }
};

class DebugMenuBaseTest : public HostTest {
protected:
    DebugMenuBaseTest() {
        menu = Object::Create("menu")->Add<GridMenu>();
        menu->Build();
    }

    static Vec2 PlaceOf(const Object& object) { return object.Get<RectTransform>()->Position(); }
    static Vec2 SizeOf(const Object& object) { return object.Get<RectTransform>()->Size(); }

    Ref<GridMenu> menu;
};

TEST_F(DebugMenuBaseTest, TextsStandOnTheGridAndNegativePlacesCountFromTheFarEdge) {
    const Ref<Text> text = menu->TextPrint(1, 2, "abcd");
    // Column 1 and row 2 give 16 and 32; y is negative because rows run downward from the top
    // edge. Below, four characters of 16 make the width of 64.
    EXPECT_EQ(PlaceOf(text->GetObject()), Vec2(16, -32));
    EXPECT_EQ(SizeOf(text->GetObject()), Vec2(64, 16));
    int taps = 0;
    const Ref<Text> link = menu->TextLinkPrint(15, -2, "Save", [&taps] { ++taps; });
    // Row -2 counts from the bottom: 480 - 2 * 16 = 448 below the top.
    EXPECT_EQ(PlaceOf(link->GetObject()), Vec2(240, -(RootSize.y - 32)));
    link->GetObject().Get<engine::Button>()->click.Invoke();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(menu->Texts().size(), 2u);
}

TEST_F(DebugMenuBaseTest, AListReachesTheEdgesAndKeepsOneRowMoreThanItShows) {
    menu->List(2, 2, 0, -3, 1, 100, [](int, const Ref<Object>&) {});
    ASSERT_EQ(menu->Lists().size(), 1u);
    const DebugMenuBase::PartsInfo& list = menu->Lists().front();
    // Width 0 reaches the right edge: 640 - 32 = 608. Height -3 stops three rows above the bottom:
    // 480 - 32 - 48 = 400.
    EXPECT_EQ(SizeOf(*list.obj), Vec2(RootSize.x - 32, RootSize.y - 32 - 48));
    // 400 / 16 gives 25 visible rows, so 26 row objects are kept. The spare one fills the view
    // when it is scrolled by part of a row.
    const float rows = std::ceil((RootSize.y - 32 - 48) / 16);
    EXPECT_EQ(static_cast<float>(list.itemList.size()), rows + 1);

    menu->List(0, 0, 10, 10, 1, 0, [](int, const Ref<Object>&) {});
    // The number of row objects follows the view, ten rows plus one, even when there are no items
    // to show.
    EXPECT_EQ(menu->Lists().back().itemList.size(), 11u);
    EXPECT_EQ(SizeOf(*menu->Lists().back().obj->FindDescendant("Content")).y, 0);
}

TEST_F(DebugMenuBaseTest, ScrollingRebindsTheRowsToOtherItems) {
    std::vector<int> bound;
    menu->List(0, 0, 10, 10, 1, 100, [&bound](int index, const Ref<Object>&) { bound.push_back(index); });
    const Ref<Object> content = menu->Lists().front().obj->FindDescendant("Content");
    content->Get<RectTransform>()->SetPosition({0, 16 * 90}); // The end: 100 rows of 16 in a view of 160.
    host->Step();
    // Items 90 to 99 fill the view. The eleven row objects start at 89, which puts the spare one
    // above the view and keeps the last index at 99.
    EXPECT_EQ(menu->Lists().front().itemCurrent, 89);
    EXPECT_EQ(bound.back(), 99);
    // Half a row beyond the top, as when a list is dragged past its start. The first row object
    // then stands for index -1, which has no item, so it is hidden.
    content->Get<RectTransform>()->SetPosition({0, -8});
    host->Step();
    EXPECT_EQ(menu->Lists().front().itemCurrent, -1);
    EXPECT_FALSE(menu->Lists().front().itemList.front()->IsActiveSelf());
}

TEST_F(DebugMenuBaseTest, AClearOfOneLayerLeavesTheOthers) {
    menu->TextPrint(0, 0, "a", 0);
    menu->TextPrint(0, 1, "b", 1);
    menu->List(0, 2, 10, 5, 1, 3, [](int, const Ref<Object>&) {}, 1);
    // The last argument of the prints and of the list is the layer. This removes "b" and the list
    // but leaves "a"; -1 below clears each layer.
    menu->Clear(1);
    EXPECT_EQ(menu->Texts().size(), 1u);
    EXPECT_TRUE(menu->Lists().empty());
    menu->Clear(-1);
    EXPECT_TRUE(menu->Texts().empty());
}

} // namespace
