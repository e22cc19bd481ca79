#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/Journey.h"
#include "tools/rig/Controls.h"

namespace {

class ControlsInReach : public Journey {
protected:
    void SetUp() override {
        StartHost();
        Service<AssetLibrary>().OpenAllPacks();
        m_Screen = InstantiateTemplate("KitShopSample");
        Step(2);
        m_Close = FindAll("とじる").at(0)->GetInParents<Button>();
    }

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
    TapAt(close->point);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsInReach, LeavesOutWhatIsDisabledHiddenOffTheScreenOrCovered) {
    Object& close = m_Close->GetObject();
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
    const Vec3 place = row.LocalPosition();
    EXPECT_FALSE(isListedWhile([&row, place] { row.SetLocalPosition(place + Vec3(5000, 0, 0)); },
                               [&row, place] { row.SetLocalPosition(place); }));
    const Ref<Object> cover = Object::Create("cover", m_Screen);
    cover->Add<RectTransform>()->SetSize({5000, 5000});
    cover->Add<Image>();
    EXPECT_FALSE(isListedWhile([] {}, [&cover] { cover->SetActive(false); }));
    EXPECT_TRUE(Listed("とじる"));
}

// The drag that the crawler takes on a list, from its middle and up along it, scrolls it as a finger's does.
TEST_F(ControlsInReach, ListsAListWhereADragFromItsMiddleScrollsIt) {
    m_Screen->SetActive(false);
    InstantiateTemplate("KitControlsSample");
    Step(2);
    const std::vector<Ref<ScrollView>> lists = FindComponents<ScrollView>();
    ASSERT_FALSE(lists.empty());
    const Ref<ScrollView> list = lists.front();
    const std::vector<DraggableControl> draggables = DraggablesInReach();
    const auto found = std::ranges::find(draggables, list->GetObject().Path(), &DraggableControl::path);
    ASSERT_NE(found, draggables.end());
    EXPECT_GT(found->along.y, 0);
    const float before = list->NormalizedPosition().y;
    Drag(found->point, found->point + found->along);
    Step(10);
    EXPECT_LT(list->NormalizedPosition().y, before) << "the list shows rows further down";
}

} // namespace
