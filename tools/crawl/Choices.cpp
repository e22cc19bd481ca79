// The actions that a state offers, and which of them the crawler takes.
#include "tools/crawl/Crawl.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/HitTest.h"
#include "tools/crawl/ActionTraits.h"
#include "tools/rig/Controls.h"
#include "tools/rig/MapPlaces.h"
#include "ui/screens/MenuDialogManager.h"

#include <fmt/format.h>

namespace {

using State = GameSugorokuPartController::State;
using Kind = Action::Kind;

/// A question offers its buttons, its close button and the back key.
constexpr int MostActionsOfAQuestion = 5;
/// A drag of the placement cursor goes a cell or two along each way of the screen.
constexpr Vec2 CursorDrags[] = {{150, 0}, {-150, 0}, {0, 150}, {0, -150}};
constexpr Vec2 BoardDrag{-300, 0};

/// The ends of the paths of the controls in reach inside a list, as "item100021 item100022".
std::string ShownInside(const std::string& list, const std::vector<TappableControl>& controls) {
    std::string shown;
    for (const TappableControl& control : controls) {
        if (!control.path.starts_with(list + "/")) continue;
        shown += (shown.empty() ? "" : " ") + LastPart(control.path);
    }
    return shown;
}

} // namespace

// The controls in reach, the back key, a long press where one is heard, each text in each field, and the lit panels.
std::vector<Action> Crawl::ActionsHere() const {
    std::vector<Action> actions;
    const std::vector<TappableControl> controls = ControlsInReach();
    for (const TappableControl& control : controls) {
        // Quitting explores nothing, and would hide a state from which the board cannot be reached.
        if (control.path.starts_with(QuitQuestion) && !IsExit(control)) continue;
        actions.push_back({.kind = Kind::Tap, .target = control.path, .point = control.point});
        if (control.isLongPressable) {
            actions.push_back({.kind = Kind::LongPress, .target = control.path, .point = control.point});
        }
        if (!control.isTextField) continue;
        for (const std::string& text : TextsToType()) {
            actions.push_back({.kind = Kind::Type, .target = control.path, .text = text, .point = control.point});
        }
        for (const ShownCode& code : m_ShownCodes.Latest()) {
            // Typing what the field holds changes nothing.
            if (code.text == control.text) continue;
            actions.push_back({.kind = Kind::Type,
                               .target = control.path,
                               .text = code.text,
                               .shownCode = code.number,
                               .point = control.point});
        }
    }
    for (const DraggableControl& control : DraggablesInReach()) {
        actions.push_back({.kind = Kind::Drag,
                           .target = control.path,
                           .point = control.point,
                           .by = control.along,
                           .shown = ShownInside(control.path, controls)});
    }
    if (IsOnBoard()) AddBoardDrags(actions);
    actions.push_back({.kind = Kind::Back});
    if (IsTutorialRunning()) {
        actions.push_back({.kind = Kind::Finger});
    } else if (IsTapAnywhereHeard(controls)) {
        actions.push_back({.kind = Kind::TapAnywhere, .point = ScreenMiddle()});
    }
    const bool isChoosing = BoardPlay::IsTurnIn(State::SelectGrid) || BoardPlay::IsTurnIn(State::PlayerExtMove);
    if (IsOnBoard() && isChoosing && !BoardScene().isTouch() && IsBoardUncovered()) {
        for (const GridPanel* panel : m_Play.LitPanels()) {
            actions.push_back({.kind = Kind::Walk, .target = CellText(panel->Cell())});
        }
    }
    AddPlacesOfTheMap(actions);
    return actions;
}

// While the board waits for a roll, the stations and shops in view open at a tap or a hold; while the player
// decorates, a tap on land still to clear offers the clearing.
void Crawl::AddPlacesOfTheMap(std::vector<Action>& actions) {
    const bool isWaiting = BoardPlay::IsTurnIn(State::WaitDice) && !BoardScene().isTouch() && !IsTutorialRunning();
    if (!IsOnBoard() || !isWaiting || !IsBoardUncovered()) return;
    if (const auto land = LandToClearInView()) {
        actions.push_back({.kind = Kind::TouchMap, .target = CellText(*land)});
    }
    // A decoration on the land opens its menu while the board is being decorated.
    if (BoardPlay::IsDecorating()) {
        for (const App::Vector2i cell : PlacedDecorations()) {
            actions.push_back({.kind = Kind::TouchMap, .target = CellText(cell)});
        }
        return;
    }
    for (const App::Vector2i cell : BuildingsAround()) {
        actions.push_back({.kind = Kind::TouchMap, .target = CellText(cell)});
        actions.push_back({.kind = Kind::HoldMap, .target = CellText(cell)});
    }
}

// Where nothing lies over the board, it hears a drag: the placement cursor follows one that starts on it, and the view
// one that starts anywhere else.
void Crawl::AddBoardDrags(std::vector<Action>& actions) {
    if (const std::optional<Vec2> cursor = BoardPlay::CursorOnScreen(); cursor && IsDragOfBoardHeard(*cursor)) {
        for (const Vec2 by : CursorDrags) {
            actions.push_back({.kind = Kind::DragCursor, .point = *cursor, .by = by});
        }
    }
    if (IsDragOfBoardHeard(ScreenMiddle())) {
        actions.push_back({.kind = Kind::DragBoard, .point = ScreenMiddle(), .by = BoardDrag});
    }
}

// The ways are planned over windows, whatever controls are in reach in them: what an action that is not here now led
// to is forgotten, so that no way is planned through it.
std::optional<Action> Crawl::Untried(const std::string& state, const std::vector<Action>& actions, Novelty novelty) {
    const std::string windows = WindowsKey();
    std::erase_if(m_Leads[windows], [&actions](const auto& lead) {
        return std::ranges::none_of(actions, [&lead](const Action& action) { return action.Key() == lead.first; });
    });
    // What was never taken anywhere comes first, so that a control that a step has just made available, as a cart's
    // purchase button, is tried before the controls that every window shares; and of each, the top window's own.
    NoteUntried(state, actions);
    const std::set<std::string>& tried = m_Tried[state];
    const std::string fieldsHold = FieldsHoldingCodes();
    // A question's answer that goes on, as the yes of a purchase, comes before its close button, which is new in
    // every window of its own: a question closed is met again only by the same way, which may not hold.
    if (!m_IsInTutorial && IsQuestion(windows)) {
        std::vector<const Action*> answers;
        for (const Action& action : actions) {
            if (!tried.contains(action.Key()) && IsGoOn(action)) answers.push_back(&action);
        }
        if (!answers.empty()) return *Pick(answers, fieldsHold);
    }
    std::array<std::vector<const Action*>, 4> tiers;
    const std::string top = TopWindowPath();
    for (const Action& action : actions) {
        if (tried.contains(action.Key())) continue;
        const bool isNew = !m_TakenAnywhere.contains(Likeness(action, fieldsHold));
        const bool isOnTop = !top.empty() && action.target.starts_with(top);
        tiers[(isNew ? 0 : 2) + (isOnTop ? 0 : 1)].push_back(&action);
    }
    const size_t tiersAllowed = novelty == Novelty::NewAnywhere ? 2 : tiers.size();
    for (size_t tier = 0; tier < tiersAllowed; ++tier) {
        if (!tiers[tier].empty()) return *Pick(tiers[tier], fieldsHold);
    }
    return std::nullopt;
}

void Crawl::NoteUntried(const std::string& state, const std::vector<Action>& actions) {
    const std::string windows = WindowsKey();
    const std::set<std::string>& tried = m_Tried[state];
    const std::string fieldsHold = FieldsHoldingCodes();
    const auto isUntried = [&tried](const Action& action) { return !tried.contains(action.Key()); };
    const auto isNewAnywhere = [&](const Action& action) {
        return isUntried(action) && !m_TakenAnywhere.contains(Likeness(action, fieldsHold));
    };
    m_UntriedCount[windows] = static_cast<int>(std::ranges::count_if(actions, isUntried));
    m_ActionCounts[windows] = static_cast<int>(actions.size());
    m_UntriedGoOns[windows] = static_cast<int>(
        std::ranges::count_if(actions, [&](const Action& action) { return isUntried(action) && IsGoOn(action); }));
    m_UntriedInState[state] = static_cast<int>(std::ranges::count_if(actions, isNewAnywhere));
    if (std::ranges::any_of(actions, [](const Action& action) { return action.kind == Kind::Type; })) {
        m_StatesWithFields.insert(state);
    }
}

bool Crawl::IsQuestion(const std::string& windows) const {
    const auto actions = m_ActionCounts.find(windows);
    return actions != m_ActionCounts.end() && actions->second <= MostActionsOfAQuestion;
}

// A player fills a form in before pressing its buttons: a shown code typed into a field that holds none comes first,
// into a field of the group that the code was shown in before the others (the display id's field for the display id,
// as both stand beside the same caption), then, once the fields hold shown codes, a tap on a button that does not
// leave, such as the one that sends the form.
const Action* Crawl::Pick(const std::vector<const Action*>& actions, const std::string& fieldsHold) {
    const auto isFill = [&fieldsHold](const Action* action) {
        return action->shownCode > 0 && fieldsHold.find(action->target + " holds ") == std::string::npos;
    };
    const auto isFillBesideItsCaption = [this, &isFill](const Action* action) {
        const auto& codes = m_ShownCodes.Latest();
        const auto code = std::ranges::find(codes, action->shownCode, &ShownCode::number);
        return isFill(action) && code != codes.end() && ShownCodes::IsShownFor(*code, action->target);
    };
    const auto isSend = [&fieldsHold](const Action* action) { return !fieldsHold.empty() && IsGoOn(*action); };
    std::vector<const Action*> chosen;
    std::ranges::copy_if(actions, std::back_inserter(chosen), isFillBesideItsCaption);
    if (chosen.empty()) std::ranges::copy_if(actions, std::back_inserter(chosen), isFill);
    if (chosen.empty()) std::ranges::copy_if(actions, std::back_inserter(chosen), isSend);
    const std::vector<const Action*>& from = chosen.empty() ? actions : chosen;
    return from[m_Random() % from.size()];
}

void Crawl::NoteCodesShown() {
    const auto& dialogs = MenuDialogManager::Instance();
    const auto top = dialogs ? dialogs->GetForegroundDialog() : nullptr;
    if (!top || !m_ShownCodes.Note(top->GetObject())) return;
    if (m_IsTracing) fmt::print(stderr, "  a code not shown before\n");
    if (m_ShownCodes.ShownTogether() > 1) BeginToTypeCodesShown();
    for (const std::string& state : m_StatesWithFields) {
        m_UntriedInState[state] = std::max(m_UntriedInState[state], 1);
    }
}

std::string Crawl::FieldsHoldingCodes() const {
    return m_ShownCodes.Latest().empty() ? std::string() : m_ShownCodes.HeldBy(ControlsInReach());
}

// The path of the dialog on top, or empty.
std::string Crawl::TopWindowPath() {
    const auto& dialogs = MenuDialogManager::Instance();
    const auto top = dialogs ? dialogs->GetForegroundDialog() : nullptr;
    return top ? top->GetObject().Path() + "/" : std::string();
}

// Something hears a tap in the middle of the screen that no control in reach stands for: the board, or a window's
// catcher of taps whose own middle lies under a picture or a text of the window.
bool Crawl::IsTapAnywhereHeard(const std::vector<TappableControl>& controls) {
    const Ref<Object> hit = HitTest(ScreenMiddle());
    const Ref<Object> handler = hit ? TapHandlerOf(hit) : Ref<Object>();
    if (!handler) return false;
    if (const auto control = handler->Get<Control>(); control && !control->IsInteractable()) return false;
    const std::string path = handler->Path();
    return std::ranges::none_of(controls, [&path](const TappableControl& control) { return control.path == path; });
}

// The board itself, not a control over it, hears a drag that starts there.
bool Crawl::IsDragOfBoardHeard(Vec2 point) {
    const Ref<Object> hit = HitTest(point);
    return hit && !hit->Get<RectTransform>() && FindHandler<IDragHandler>(hit);
}

// Only the balloon of the steps left, or a talk, lies over the board.
bool Crawl::IsBoardUncovered() {
    const std::vector<MenuDialogId> dialogs = MenuDialogManager::Instance()->OpenDialogIds();
    return std::ranges::all_of(dialogs, [](MenuDialogId dialog) {
        return dialog == MenuDialogId::LeftStep || dialog == MenuDialogId::TalkCharacterDummy;
    });
}
