/*
 * Tries out a ring menu, a filtered list, depth sorting, a line between objects and a keyboard.
 * The larger widgets come from sample templates, and the sorting and the line are put together in
 * code. Movements are given a fixed number of frames to finish, and the checks look at where
 * things came to rest.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/UIImageLine.h"
#include "ui/widgets/UIKeyboard.h"
#include "ui/widgets/UIZSort.h"
#include "ui/widgets/ring/UIRingMenu.h"
#include "ui/widgets/valiable/UIValiableScroll.h"

#include <numeric>

namespace {

using SpareWidgetsTest = WidgetTest;
using Entry = UIValiableScroll::Content;

// The list is set up from a vector of int, so the cast has to name int exactly; std::any_cast
// throws for another type.
int NumberOf(const Entry& entry) {
    return std::any_cast<int>(entry.Document);
}

TEST_F(SpareWidgetsTest, ARingOpensWithinItsLimitAndCentresEvenByLessThanADegree) {
    const auto ring = InstantiateTemplate("SampleRing")->Get<UIRingMenu>();
    ring->Open(50);
    host.Step(30);
    ASSERT_TRUE(ring->IsOpened());
    // The ring is asked for 50 and stops at its limit of 30.
    EXPECT_NEAR(ring->CurrentAngle(), 30, 0.01);

    for (const char* button : {"Near", "Far"}) {
        ring->OpenChild(button);
        host.Step(60);
        EXPECT_TRUE(ring->IsSelected()) << button;
        EXPECT_NEAR(ring->GetObject().FindChild(button)->LocalPosition().x, 200, 0.01) << button;
    }
    ring->Close(true);
    host.Step(30);
    EXPECT_FALSE(ring->GetObject().IsActive());
}

TEST_F(SpareWidgetsTest, AValiableListFiltersGroupsSelectsAndPages) {
    const auto list = InstantiateTemplate("SampleValiableList")->Get<UIValiableScroll>();
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 0);
    list->OnSortCompleteContentUpdate = [](int, int, const Entry& entry) { return NumberOf(entry) % 2 == 0; };
    list->OnSortIsInsertSeparater = [](int, int, const Entry*, const Entry& entry) {
        return NumberOf(entry) % 10 == 0;
    };
    list->Initialize(numbers, 0, 0);
    list->Open(true, 2);
    // The even numbers make ten groups of five entries. Two abreast, five entries take three rows
    // of 100, and with a separator of 20 a group is 320 high, 3200 in all.
    EXPECT_EQ(list->m_Scroll->content->Height(), 10 * (3 * 100 + 20));

    // Two choices are allowed: 4 becomes the first and 0 the second, so 2 comes too late and is
    // given -1.
    for (const int index : {4, 0, 2}) {
        list->GetContentData(index)->ContentSceneNode->Get<Button>()->click();
    }
    EXPECT_EQ(list->GetMultiSelectNo(0), 2);
    EXPECT_EQ(list->GetMultiSelectNo(2), -1);

    // Page 99 lies past the end, so the list comes to rest on page 10.
    list->SetPageMove(99, 0);
    host.Step(180);
    EXPECT_EQ(list->CurrentPage(), 10);
    // Entries are still found by their place in the full list of 100, not among the 50 that passed
    // the filter. Those far from the view have no scene node.
    EXPECT_TRUE(list->GetContentData(98)->ContentSceneNode);
    EXPECT_FALSE(list->GetContentData(0)->ContentSceneNode);
}

TEST_F(SpareWidgetsTest, TheNearestSiblingIsDrawnLastAndALineReachesItsTarget) {
    const auto root = Object::Create("Root")->Add<UIZSortRoot>();
    root->IsSortExecOneShot = false;
    const Ref<Object> near = Object::Create("Near", root->GetObject());
    const Ref<Object> far = Object::Create("Far", root->GetObject());
    far->SetLocalPosition({30, 40, 5});
    near->Add<UIZSort>();
    far->Add<UIZSort>();
    host.Step(2);
    // It was created first and so started at index 0; the sort has moved it behind the object at
    // depth 5.
    EXPECT_EQ(near->SiblingIndex(), 1);

    near->Add<UIImageLine>()->Set(far);
    // The line begins at its object's origin, so its other end is the local point (width, 0).
    // Depth is left out because the target lies at z 5.
    const Vec3 end = near->ToWorldPoint({near->Get<RectTransform>()->Width(), 0, 0});
    EXPECT_NEAR(glm::distance(Vec2(end), Vec2(30, 40)), 0, 0.01);
}

TEST_F(SpareWidgetsTest, AKeyboardUndoesAnEditThatIsTooLong) {
    const Ref<Object> field = InstantiateTemplate("SampleKeyboard");
    field->Get<UIKeyboard>()->Open(UIKeyboard::KeyboardType::Default, false);
    for (const char* typed : {"パレル", "パレルの"}) {
        field->Get<TextField>()->SetText(typed);
        // The undo happens in the frame. The fourth character is over the limit, so the last text
        // that fitted comes back.
        host.Step();
        EXPECT_EQ(field->Get<UIKeyboard>()->GetText(), "パレル");
    }
}

} // namespace
