/*
 * Feeds three sample tables with fixed rows. On start each table lets its base class start first;
 * LoadData then fills m_TableData before it calls InitializeContents and UpdateContents, which
 * need the rows in place. A cell takes its text and its tap action from the row it is given, and
 * the quest actions log their name and ask for the game scene.
 */
#include "debug/samples/DebugItemTableView.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/DebugCommon.h"
#include "ui/screens/MenuManager.h"

DESCRIBE(DebugItemTableView, TableViewCellBase) {
    FIELD(m_Button);
    FIELD(m_Text);
    HANDLER(OnClick);
}

DESCRIBE(DebugItemTableViewControllerSample, TableView) {}
DESCRIBE(DebugScrollQuestController, TableView) {}
DESCRIBE(DebugScrollQuestHorizontal, TableView) {}

namespace {

void GoToBoard(std::string_view name) {
    DebugCommon::Log(name);
    // Without a menu manager the tap leaves only its log line.
    if (const auto& screens = MenuManager::Instance()) screens->NextMenu(MenuId::GameScene);
}

} // namespace

namespace DebugQuests {

void OnPushArea001Quest001() {
    GoToBoard("OnPushArea001Quest001");
}

void OnPushArea002Quest001() {
    GoToBoard("OnPushArea002Quest001");
}

void OnPushArea003Quest001() {
    GoToBoard("OnPushArea003Quest001");
}

} // namespace DebugQuests

void DebugItemTableView::UpdateContent(const DebugItemData& row) {
    m_Text->SetPlainText(row.m_Name);
    // The cell shows other rows in turn, so the action is replaced, never added to.
    m_Action = row.m_Callback;
}

void DebugItemTableViewControllerSample::OnStarted() {
    TableViewOf::OnStarted();
    LoadData();
}

void DebugItemTableViewControllerSample::LoadData() {
    // The assignment drops the rows of an earlier call, so loading again does not double the list.
    m_TableData = {{"WATER", [] { DebugCommon::Log("OnPushWater"); }}};
    for (const char* name : {"CORA", "SODA", "COFFEE", "BEER", "COCKTAIL", "CHERRY", "ORANGE", "APPLE", "GRAPE"}) {
        m_TableData.push_back({name, {}});
    }
    InitializeContents();
    UpdateContents();
}

void DebugScrollQuestController::OnStarted() {
    TableViewOf::OnStarted();
    LoadData();
}

void DebugScrollQuestController::LoadData() {
    m_TableData = {{"Area1 Quest1", DebugQuests::OnPushArea001Quest001},
                   {"Area2 Quest1", DebugQuests::OnPushArea002Quest001},
                   {"Area3 Quest1", DebugQuests::OnPushArea003Quest001}};
    InitializeContents();
    UpdateContents();
}

void DebugScrollQuestHorizontal::OnStarted() {
    TableViewOf::OnStarted();
    LoadData();
}

void DebugScrollQuestHorizontal::LoadData() {
    m_TableData = {{"Area1 Quest2", DebugQuests::OnPushArea001Quest001},
                   {"Area2 Quest2", DebugQuests::OnPushArea002Quest001}};
    // Adds five rows, from "Area3 Quest2" to "Area7 Quest2". They share the third area's action,
    // so a tap on any of them logs that one name.
    for (int area = 3; area <= 7; ++area) {
        m_TableData.push_back({"Area" + std::to_string(area) + " Quest2", DebugQuests::OnPushArea003Quest001});
    }
    InitializeContents();
    UpdateContents();
}
