/*
 * Checks the rig's lists of what a finger can reach by acting on them: a listed point is tapped,
 * held or dragged, and the control there must react. The fixture opens the shop sample and keeps
 * its close button, which the tests disable, hide, cover or copy. After such a change to the scene
 * a Step runs before the list is asked for again.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/Journey.h"
#include "tools/rig/Controls.h"
#include "ui/widgets/MultiButton.h"

namespace {

// Shares its name with the rig's function, so the tests write ::ControlsInReach() to call the
// function instead of naming this class.
class ControlsInReach : public Journey {
protected:
    void SetUp() override {
        m_Screen = ShowSample("KitShopSample");
        m_Close = FindAll("とじる").at(0)->GetInParents<Button>();
    }

    // Gives the first control with this label, or nothing if none is in reach.
    static std::optional<TappableControl> Listed(const std::string& label) {
        for (const TappableControl& control : ::ControlsInReach()) {
            if (control.label == label) return control;
        }
        return std::nullopt;
    }

    Ref<Object> m_Screen;
    Ref<Button> m_Close;
};

TEST_F(ControlsInReach, ListsAControlWhereATapOnItsPointReachesIt) {
    int clicks = 0;
    m_Close->click.Add(m_Close, [&clicks] { ++clicks; });
    const auto close = Listed("とじる");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->path, m_Close->GetObject().Path());
    EXPECT_FALSE(close->isTextField);
    // Taps the point that the list gave, not one worked out from the button, so the click proves
    // the listed point itself.
    TapAt(close->point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsInReach, LeavesOutWhatIsDisabledHiddenOffTheScreenOrCovered) {
    Object& close = m_Close->GetObject();
    // Undoes each change and steps again, so that the next case starts with the button in reach.
    // Otherwise a case could pass only because an earlier one still hid the button.
    const auto isListedWhile = [this](const std::function<void()>& change, const std::function<void()>& undo) {
        change();
        Step();
        const bool isListed = Listed("とじる").has_value();
        undo();
        Step();
        return isListed;
    };
    EXPECT_FALSE(isListedWhile([this] { m_Close->interactable = false; }, [this] { m_Close->interactable = true; }));
    EXPECT_FALSE(isListedWhile([&close] { close.SetActive(false); }, [&close] { close.SetActive(true); }));
    // The row of buttons, which the window does not lay out.
    Object& row = *close.ParentPointer();
    // Copied into both lambdas, so the undo puts the row back exactly where it was.
    const Vec3 place = row.LocalPosition();
    EXPECT_FALSE(isListedWhile([&row, place] { row.SetLocalPosition(place + Vec3(5000, 0, 0)); },
                               [&row, place] { row.SetLocalPosition(place); }));
    const Ref<Object> cover = Object::Create("cover", m_Screen);
    cover->Add<RectTransform>()->SetSize({5000, 5000});
    cover->Add<Image>();
    // The cover already lies over the button, so there is nothing to change first. The undo hides
    // it, and the last check then shows that the button is listed again after all the cases.
    EXPECT_FALSE(isListedWhile([] {}, [&cover] { cover->SetActive(false); }));
    EXPECT_TRUE(Listed("とじる"));
}

// A cell of a list tells of a long press through its button, as an outfit's cell opens its detail.
TEST_F(ControlsInReach, MarksAButtonAsLongPressableOnlyWhenSomethingHearsItsLongPress) {
    const Ref<Object> cell = Object::Create("cell", m_Screen);
    cell->Add<RectTransform>()->SetSize({120, 120});
    cell->Add<Image>();
    const Ref<MultiButton> button = cell->Add<MultiButton>();
    Step();
    // Finds the cell by its path, as it has no text to serve as a label. Each call asks the rig
    // afresh, so a changed listener or flag shows at once.
    const auto listed = [&cell]() -> std::optional<TappableControl> {
        for (const TappableControl& control : ::ControlsInReach()) {
            if (control.path == cell->Path()) return control;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(listed());
    EXPECT_FALSE(listed()->isLongPressable);

    int longPresses = 0;
    button->onLongPress.Add(button, [&longPresses] { ++longPresses; });
    ASSERT_TRUE(listed());
    EXPECT_TRUE(listed()->isLongPressable);
    // Held for 1, the tap counts as a long press.
    TapAt(listed()->point, 1);
    EXPECT_EQ(longPresses, 1);

    // The listener is still there, so this shows that a listener alone is not enough: the button's
    // flag must be on too.
    button->UseLongPressEvent = false;
    EXPECT_FALSE(listed()->isLongPressable);
}

// The cells of a list share a path: each is listed after the first by its place, which a journey's Tap finds again.
TEST_F(ControlsInReach, TellsApartControlsThatShareAPath) {
    Object& close = m_Close->GetObject();
    const Ref<Object> copy = Instantiate(Ref<Object>(close), Ref<Object>(close.ParentPointer()));
    // Moved clear of the original, since two buttons in one place would leave one of them covered
    // and unlisted.
    copy->SetLocalPosition(close.LocalPosition() + Vec3(0, 120, 0));
    Step();
    ASSERT_EQ(copy->Path(), close.Path());
    int clicks = 0;
    // Only the copy counts its clicks, so a count of 1 below proves that the path with "#2" led to
    // the copy and not to the first button.
    copy->Get<Button>()->click.Add(copy->Get<Button>(), [&clicks] { ++clicks; });
    std::vector<std::string> paths;
    for (const TappableControl& control : ::ControlsInReach()) {
        if (control.label == "とじる") paths.push_back(control.path);
    }
    const std::string second = close.Path() + "#2";
    // The first control keeps the plain path, and the second gets its place added.
    EXPECT_THAT(paths, testing::ElementsAre(close.Path(), second));
    Tap(second);
    EXPECT_EQ(clicks, 1);
}

// Controls out of reach do not use up the number told apart, as in a list whose first cells are locked: here eight
// alike buttons lie on a shelf, and only the last is enabled.
TEST_F(ControlsInReach, TellsApartAControlBehindManyOutOfReach) {
    const Ref<Object> shelf = Object::Create("shelf", m_Screen);
    shelf->Add<RectTransform>()->SetSize({1000, 600});
    std::vector<Ref<Button>> buttons;
    for (int copy = 0; copy < 8; ++copy) {
        const Ref<Object> button = Instantiate(Ref<Object>(m_Close->GetObject()), shelf);
        // Lays the buttons out in two rows of four around the shelf's middle, where copy / 4 is a
        // whole-number division: copy 0 lands at (-330, -100) and copy 7 at (330, 100), so none
        // covers another.
        button->SetLocalPosition(Vec3((copy % 4 - 1.5f) * 220, (copy / 4 - 0.5f) * 200, 0));
        button->Get<Button>()->interactable = copy == 7;
        buttons.push_back(button->Get<Button>());
    }
    Step();
    int clicks = 0;
    buttons.back()->click.Add(buttons.back(), [&clicks] { ++clicks; });
    std::vector<std::string> paths;
    for (const TappableControl& control : ::ControlsInReach()) {
        if (control.path.starts_with(shelf->Path())) paths.push_back(control.path);
    }
    // The eight share one path, so the first button's path serves as the base. The last is
    // numbered 8 although the seven before it are not listed: the number is its place among all of
    // them, not among those in reach.
    const std::string eighth = buttons.front()->GetObject().Path() + "#8";
    EXPECT_THAT(paths, testing::ElementsAre(eighth));
    Tap(eighth);
    EXPECT_EQ(clicks, 1);
}

// The drag that the crawler takes on a list, from its middle and up along it, scrolls it as a finger's does.
TEST_F(ControlsInReach, ListsAListWhereADragFromItsMiddleScrollsIt) {
    // Hides the fixture's window, so that it cannot lie in the way of the sample opened next.
    m_Screen->SetActive(false);
    InstantiateTemplate("KitControlsSample");
    Step(2);
    const std::vector<Ref<ScrollView>> lists = FindComponents<ScrollView>();
    ASSERT_FALSE(lists.empty());
    const Ref<ScrollView> list = lists.front();
    const std::vector<DraggableControl> draggables = DraggablesInReach();
    const auto found = std::ranges::find(draggables, list->GetObject().Path(), &DraggableControl::path);
    ASSERT_NE(found, draggables.end());
    // A positive y means that the finger moves up, which pulls the rows up with it and brings
    // lower ones into view. The normalized position falls as that happens.
    EXPECT_GT(found->along.y, 0);
    const float before = list->NormalizedPosition().y;
    Drag(found->point, found->point + found->along);
    Step(10);
    EXPECT_LT(list->NormalizedPosition().y, before) << "the list shows rows further down";
}

} // namespace
