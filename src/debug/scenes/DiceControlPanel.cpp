/*
 * Holds two dice tests. The panel puts a default die's icon under one root and appends list icons
 * under another, widening the list's content as it grows; a click on an icon only writes to the
 * log. TestDiceControlPanel draws a button in each update that adds a die to the panel, and
 * TestDiceController rolls the board's dice when a touch begins.
 */
#include "debug/scenes/DiceControlPanel.h"

#include "board/turn/dice/DiceShotManager.h"
#include "debug/gui/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/RandomValue.h"

DESCRIBE(DiceIconBase, Component) {}
DESCRIBE(DefaultDiceIcon, DiceIconBase) {}
DESCRIBE(ListDiceIcon, DiceIconBase) {}

DESCRIBE(DiceControlPanel, Component) {
    FIELD(m_DefaultDiceIconObject);
    FIELD(m_ListDiceIconObject);
    FIELD(m_StockButton);
    FIELD(m_LiveButton);
    FIELD(m_ItemButton);
    FIELD(m_DefaultDiceIconRoot);
    FIELD(m_DiceListRoot);
    FIELD(m_DiceListContentsRect);
}

DESCRIBE(TestDiceControlPanel, Component) {
    FIELD(m_DiceControlPanel);
    FIELD(m_Gui);
}

DESCRIBE(TestDiceController, Component) {
    FIELD(controller);
}

namespace {

Ref<Button> ButtonOf(const Ref<Object>& icon) {
    return icon ? icon->GetInChildren<Button>() : nullptr;
}

} // namespace

void DiceControlPanel::Initialize() {
    const Ref<Object> icon = Instantiate(m_DefaultDiceIconObject, m_DefaultDiceIconRoot);
    if (!icon) return;
    icon->SetLocalPosition(Vec3(0));
    icon->SetLocalScale(Vec3(1));
    if (const auto die = icon->Get<DefaultDiceIcon>()) die->Initialize(GameDefs::DiceType::Default);
    if (const auto button = ButtonOf(icon)) button->click.Add({this, &DiceControlPanel::OnClickDefaultDice});
}

void DiceControlPanel::AddDiceList(GameDefs::DiceType type) {
    // Taken before the new icon joins the list, so it is that icon's index: at 80 units to a die,
    // the third has index 2 and lies at x = 160.
    const int placed = static_cast<int>(m_DiceList.size());
    const Ref<Object> icon = Instantiate(m_ListDiceIconObject, m_DiceListRoot);
    if (!icon) return;
    icon->SetLocalScale(Vec3(1));
    icon->SetLocalPosition({static_cast<float>(placed * GameDefs::ListDiceWidth), 0, 0});
    if (m_DiceListContentsRect) {
        const Ref<Object> parent = m_DiceListContentsRect->GetObject().Parent();
        const auto view = parent ? parent->Get<RectTransform>() : nullptr;
        const float parentWidth = view ? view->Width() : 0;
        // Counts the new die and one more, less the parent's width. In a parent 200 wide the third
        // die gives 4 * 80 - 200 = 120; the first gives 160 - 200 = -40, which the next line
        // raises to 0.
        const float width = static_cast<float>((placed + 2) * GameDefs::ListDiceWidth) - parentWidth;
        m_DiceListContentsRect->SetWidth(std::max(width, 0.0f));
        Log(LogLevel::Info, "size : " + std::to_string(parentWidth));
    }
    const auto die = icon->Get<ListDiceIcon>();
    if (!die) return;
    die->Initialize(type);
    if (const auto button = ButtonOf(icon)) button->click.Add({this, &DiceControlPanel::OnClickListDice});
    m_DiceList.push_back(die);
}

void DiceControlPanel::OnClickDefaultDice() {
    Log(LogLevel::Info, "Default Dice Icon");
}

void DiceControlPanel::OnClickListDice() {
    Log(LogLevel::Info, "List Dice Icon");
}

void TestDiceControlPanel::Update() {
    if (!m_Gui) return;
    m_Gui->Begin();
    // The button comes first in the condition, because calling it is what draws it: with the panel
    // tested first, a missing panel would hide the button.
    if (m_Gui->Button("AddDice") && m_DiceControlPanel) m_DiceControlPanel->AddDiceList(GameDefs::DiceType::Default);
    m_Gui->End();
}

void TestDiceController::Update() {
    const auto& touches = Service<Input>().Touches();
    // Only the start of a touch counts, so a finger held or dragged does not throw again, and
    // several touches starting together make one throw.
    const bool pressed =
        std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
    if (!pressed || !controller) return;
    // The upper bound of 7 is exclusive, which gives 1 to 6. The dice get their type and number
    // before OnRoll.
    controller->InitializeDices(static_cast<int>(GameDefs::DiceType::Default), {App::RandomValue::Range(1, 7)});
    controller->OnRoll();
}

void TestDiceController::OnDecideCallback(const std::vector<int>& values) {
    for (const int value : values) {
        Log(LogLevel::Info, "value : " + std::to_string(value));
    }
}
