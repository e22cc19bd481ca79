#pragma once

#include "data/defs/GameDefs.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine
class DebugGui;
class DiceShotManager;

/// A die's icon in the dice test's panel.
class DiceIconBase : public Component {
public:
    void Initialize(GameDefs::DiceType type) { m_DiceType = type; }
    GameDefs::DiceType diceType() const { return m_DiceType; }

private:
    DESCRIBED;

    GameDefs::DiceType m_DiceType = GameDefs::DiceType::Default;
};

class DefaultDiceIcon : public DiceIconBase {
    DESCRIBED;
};

class ListDiceIcon : public DiceIconBase {
    DESCRIBED;
};

/// The dice test's panel: the default die, and a list of dice that grows to the right, 80 units apart.
class DiceControlPanel : public App::SingletonComponent<DiceControlPanel> {
public:
    void Initialize();
    void AddDiceList(GameDefs::DiceType type);
    void OnScrollRect(Vec2 /*position*/) {}
    size_t DiceCount() const { return m_DiceList.size(); }

private:
    DESCRIBED;

    void OnClickDefaultDice();
    void OnClickListDice();

    Ref<Object> m_DefaultDiceIconObject;
    Ref<Object> m_ListDiceIconObject;
    Ref<Button> m_StockButton;
    Ref<Button> m_LiveButton;
    Ref<Button> m_ItemButton;
    Ref<Object> m_DefaultDiceIconRoot;
    Ref<Object> m_DiceListRoot;
    Ref<RectTransform> m_DiceListContentsRect;
    std::vector<Ref<ListDiceIcon>> m_DiceList;
    Ref<DefaultDiceIcon> m_DefaultDiceIcon;
};

/// Draws the button that adds a die to the panel.
class TestDiceControlPanel : public Component {
protected:
    void Update() override;

private:
    DESCRIBED;

    Ref<DiceControlPanel> m_DiceControlPanel;
    Ref<DebugGui> m_Gui;
};

/// Throws the board's dice at each press, with a number from 1 to 6, and writes what they decided.
class TestDiceController : public Component {
public:
    void OnDecideCallback(const std::vector<int>& values);

protected:
    void Update() override;

private:
    DESCRIBED;

    Ref<Object> m_DiceObject;
    Ref<DiceShotManager> controller;
};
