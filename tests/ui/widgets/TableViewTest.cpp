/*
 * Checks that table views show the right rows with few cells, both in a vertical list and in a
 * horizontal strip. A sample cell records the number it was last given, and a thin subclass of the
 * controllers opens up their prefab and cell count. The tests set rows, scroll by finger or by
 * call, and compare the numbers of the shown cells, sorted by where they stand. The same step also
 * checks the spacing between the cells.
 */
#include "engine/scene/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/MultiButton.h"
#include "ui/widgets/NumberCounter.h"
#include "ui/widgets/UITableViewHorizontalController.h"

class SampleCell : public UITableViewCell<int> {
public:
    void UpdateContent(const int& count) override {
        shown = count;
        GetObject().GetInChildren<Text>()->SetText(fmt::format("りんご {}こ", count));
    }

    // Stays -1 until the first UpdateContent, so a cell that was never filled is not mistaken for
    // row 0.
    int shown = -1;
};

DESCRIBE(SampleCell, TableViewCellBase) {}

namespace {

template <class Controller>
class Sample : public Controller {
public:
    // The prefab is switched off before it is used, so the pattern itself does not stand among the
    // rows. The base depends on Controller, which is why its members need this-> and Add needs the
    // template keyword.
    void UseCell(std::string_view name) {
        this->m_CellPrefab = InstantiateTemplate(name);
        this->m_CellPrefab->SetActive(false);
        this->m_CellPrefab->template Add<SampleCell>();
        this->m_IsCentered = name == "SampleCard";
    }

    size_t CellCount() const { return this->m_Cells.size(); }
};

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class TableViewTest : public WidgetTest {
protected:
    TableViewTest() {
        list->UseCell("SampleRow");
        strip->UseCell("SampleCard");
    }

    /// The rows on show in the order in which they stand, which must be without gaps or overlaps.
    static std::vector<int> Shown(const TableViewOf<int>& table, int axis) {
        auto cells = table.ShownCells<SampleCell>();
        const auto place = [axis](const auto& cell) {
            // Rows run downwards while y grows upwards, so the vertical axis is negated and both
            // directions sort from the first row on.
            return cell->GetObject().LocalPosition()[axis] * (axis ? -1 : 1);
        };
        std::ranges::sort(cells, {}, place);
        std::vector<int> rows;
        for (const auto& cell : cells) {
            // Cells stand 4 apart, so the third has to lie 2 * (extent + 4) from the first.
            const float pitch = cell->CachedRectTransform().Extent()[axis] + 4;
            EXPECT_NEAR(place(cell) - place(cells.front()), pitch * rows.size(), 0.1f);
            rows.push_back(cell->shown);
        }
        return rows;
    }

    // Both controllers are added before the constructor's body gives them their cells.
    Ref<Sample<UITableViewController<int>>> list = Part("list")->Add<Sample<UITableViewController<int>>>();
    Ref<Sample<UITableViewHorizontalController<int>>> strip =
        Part("strip")->Add<Sample<UITableViewHorizontalController<int>>>();
};

TEST_F(TableViewTest, ScrollsThroughALongListWithAScreenfulOfCells) {
    list->SetRows(Numbers(100));
    strip->SetRows(Numbers(100));
    EXPECT_EQ(Shown(*list, 1), Numbers(6));
    EXPECT_EQ(Shown(*strip, 0), Numbers(4));

    Press("list");
    // Four moves of 70 drag the list by 280 in all, which takes two rows out at the top and brings
    // two in at the bottom.
    for (int step = 0; step < 4; ++step)
        Slide({0, 70});
    EXPECT_EQ(Shown(*list, 1), (std::vector{2, 3, 4, 5, 6, 7}));
    Release();

    // The axis comes first and the position second: 0 is the bottom of the vertical list, and 1 is
    // the far end of the strip.
    list->CachedScrollrect()->SetNormalizedPosition(1, 0);
    strip->CachedScrollrect()->SetNormalizedPosition(0, 1);
    host.Step();
    EXPECT_EQ(Shown(*list, 1), (std::vector{94, 95, 96, 97, 98, 99}));
    EXPECT_EQ(Shown(*strip, 0), (std::vector{96, 97, 98, 99}));

    strip->ScrollToRow(50);
    EXPECT_EQ(Shown(*strip, 0), (std::vector{50, 51, 52, 53}));
    list->ScrollToStart();
    EXPECT_EQ(Shown(*list, 1), Numbers(6));
    // Six rows are on show, so at most one cell is spare; the 100 rows share them.
    EXPECT_LE(list->CellCount(), 7u);
}

TEST_F(TableViewTest, AListThatShrinksWhileScrolledStillShowsItsRows) {
    list->SetRows(Numbers(100));
    list->ScrollToRow(99);
    // The view stands at row 99, far past the two new rows, so the content has to go back to 0 for
    // them to be seen.
    list->SetRows({7, 8});
    EXPECT_EQ(Shown(*list, 1), (std::vector{7, 8}));
    EXPECT_EQ(list->CachedScrollrect()->content->Position().y, 0);

    list->SetRows({});
    host.Step();
    EXPECT_TRUE(list->ShownCells().empty());
}

TEST_F(TableViewTest, AShortStripStandsInTheMiddle) {
    // The list, the counter and the sell button are only filled in for the picture below; the
    // check concerns the strip alone.
    list->SetRows(Numbers(30));
    strip->SetRows({3, 5});
    Part("counter")->Get<NumberCounter>()->Initialize(5, 1);
    Part("sell")->Get<MultiButton>()->SetEnabled(false);
    host.Step(2);

    const auto cells = strip->ShownCells();
    // With two cells the middle of the group is the mean of their positions, which has to match
    // the strip's own.
    const float middle = (LocalToScreen(cells.at(0)->GetObject()).x + LocalToScreen(cells.at(1)->GetObject()).x) / 2;
    EXPECT_NEAR(middle, LocalToScreen(*Part("strip")).x, 0.5f);

    // A picture is saved only when the variable names a folder. The tap and the four frames after
    // it come first, so that the picture is taken with a touch just made.
    if (const char* shots = std::getenv("PURREL_SHOTS")) {
        InstantiateTemplate("TouchLayer");
        host.Step();
        host.Tap({1100, 110});
        host.Step(4);
        host.SaveScreenshot(std::filesystem::path(shots) / "WidgetSample.png");
    }
}

} // namespace
