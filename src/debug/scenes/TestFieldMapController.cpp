/*
 * Draws a field map as coloured squares with bars for its links. At start the map asset is read
 * into m_Entry, then a panel is made for each field cell and after that for each route cell,
 * followed by the bars of that cell's links. Panels and bars hang under separate roots, which the
 * two counts of the controller read. Both use the same grid spacing, so a bar runs from the middle
 * of one panel to the middle of the other.
 */
#include "debug/scenes/TestFieldMapController.h"

#include "engine/assets/DataAsset.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(TestGridPanel, Component) {
    FIELD(m_Pannel);
    FIELD(m_Text);
}

DESCRIBE(TestFieldMapController, Component) {
    FIELD(m_PanelTemplate);
    FIELD(m_Line);
    FIELD(m_Map);
    FIELD(m_PannelRoot);
    FIELD(m_LineRoot);
}

using MasterData::GridType;
using MasterData::MasterMapGridData;

namespace {

// Besides the thickness this is half of TestGridPanel::CellSize, and PlaceLine relies on that for
// positions and lengths. Changing it alone would shift the bars off the panels.
constexpr float LineThickness = 10;

} // namespace

void TestGridPanel::Initialize(const MasterMapGridData& cell) {
    const auto show = [this](Color color, const char* text) {
        m_Pannel->color = color;
        m_Text->SetPlainText(text);
    };
    switch (cell.type) {
    case GridType::Sea:
    case GridType::Ground: show({0, 0.8f, 1, 1}, ""); break;
    case GridType::Coastline: show({0.8f, 1, 0.8f, 1}, ""); break;
    case GridType::Line:
    case GridType::BranchLine: show({1, 1, 1, 1}, ""); break;
    case GridType::Station: show({1, 1, 1, 1}, "□"); break;
    case GridType::Red: show({221 / 255.0f, 8 / 255.0f, 6 / 255.0f, 1}, ""); break;
    case GridType::Blue: show({0, 0, 212 / 255.0f, 1}, ""); break;
    // Other kinds keep the colour and text of the template; the panel is still moved to its cell.
    default: break;
    }
    GetObject().SetLocalPosition(
        {static_cast<float>(cell.pos.x) * CellSize, static_cast<float>(cell.pos.y) * CellSize, 0});
}

void TestFieldMapController::OnStarted() {
    if (m_Map) FromValue(m_Map->Content(), m_Entry);
    for (const MasterMapGridData& cell : m_Entry.FieldDatas) {
        PlacePanel(cell);
    }
    for (const MasterMapGridData& cell : m_Entry.RouteDatas) {
        PlacePanel(cell);
        for (const auto& link : cell.Links) {
            // Index is a position in RouteDatas. A negative one or one past the end draws no bar.
            if (link.Index >= 0 && link.Index < std::ssize(m_Entry.RouteDatas))
                PlaceLine(cell, m_Entry.RouteDatas[link.Index]);
        }
    }
}

void TestFieldMapController::PlacePanel(const MasterMapGridData& cell) {
    const Ref<Object> panel = Instantiate(m_PanelTemplate, m_PannelRoot);
    // A template without a TestGridPanel still leaves a panel under the root, but uncoloured and
    // unmoved.
    if (const auto display = panel ? panel->Get<TestGridPanel>() : nullptr) display->Initialize(cell);
}

void TestFieldMapController::PlaceLine(const MasterMapGridData& from, const MasterMapGridData& to) {
    const Ref<Object> line = Instantiate(m_Line, m_LineRoot);
    if (!line) return;
    const Vec2 a{from.pos.x, from.pos.y};
    const Vec2 b{to.pos.x, to.pos.y};
    // The middle of two cells is (a + b) / 2 * 20, hence (a + b) * 10. Cells (2, 3) and (4, 3)
    // give the position (60, 60) and a scale of 40 by 10.
    line->SetLocalPosition({(a.x + b.x) * LineThickness, (a.y + b.y) * LineThickness, 0});
    const Vec2 span = glm::abs(a - b) * (2 * LineThickness);
    // A straight link has no extent along one axis; the thickness keeps it visible there.
    line->SetLocalScale({std::max(span.x, LineThickness), std::max(span.y, LineThickness), 1});
}
