#pragma once

#include "ui/widgets/UITableViewCell.h"
#include "ui/widgets/UITableViewController.h"
#include "ui/widgets/UITableViewHorizontalController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// A row of the table-view samples: a name and what a tap on it does, if anything.
struct DebugItemData {
    std::string m_Name;
    Callback<void()> m_Callback;
};

/// One cell of the samples. It shows its row's name, and a tap runs the action of the row that it shows now.
class DebugItemTableView : public UITableViewCell<DebugItemData> {
public:
    void UpdateContent(const DebugItemData& row) override;

private:
    DESCRIBED;

    void OnClick() { m_Action(); }

    Ref<Button> m_Button;
    Ref<Text> m_Text;
    Callback<void()> m_Action;
};

/// Ten drinks and fruits, of which only the water answers.
class DebugItemTableViewControllerSample : public UITableViewController<DebugItemData> {
public:
    static constexpr float RowHeight = 52;

    virtual void LoadData();
    float CellHeightAtIndex(int /*index*/) const override { return RowHeight; }

protected:
    void OnStarted() override;

private:
    DESCRIBED;
};

/// Three quests, each of which goes to the board.
class DebugScrollQuestController : public UITableViewController<DebugItemData> {
public:
    virtual void LoadData();
    float CellHeightAtIndex(int /*index*/) const override { return DebugItemTableViewControllerSample::RowHeight; }

protected:
    void OnStarted() override;

private:
    DESCRIBED;
};

/// Seven quests side by side; the third and those after it share one action.
class DebugScrollQuestHorizontal : public UITableViewHorizontalController<DebugItemData> {
public:
    virtual void LoadData();

protected:
    void OnStarted() override;

private:
    DESCRIBED;
};

/// The quests' actions: each says its name and goes to the board.
namespace DebugQuests {
void OnPushArea001Quest001();
void OnPushArea002Quest001();
void OnPushArea003Quest001();
} // namespace DebugQuests
