/*
 * Answers questions about actions, controls and window stacks by looking at their texts. Cells
 * travel as "x, y", written by CellText and read back by CellOf, and paths are split at their
 * slashes. Likeness builds on both to give one text to actions that are much the same in different
 * places.
 */
#include "tools/crawl/ActionTraits.h"

#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"

#include <fmt/format.h>

namespace {

using Kind = Action::Kind;

/// What a player taps to leave a window, by the name of the control or the words on it.
constexpr std::string_view ExitWords[] = {"close", "CloseButton", "cancel", "no",      "いいえ", "とじる", "もどる",
                                          "back",  "ok",          "OK",     "toBoard", "つぎへ", "start"};

} // namespace

std::string LastPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CellText(App::Vector2i cell) {
    return fmt::format("{}, {}", cell.x, cell.y);
}

App::Vector2i CellOf(const std::string& text) {
    App::Vector2i cell;
    std::sscanf(text.c_str(), "%d, %d", &cell.x, &cell.y);
    return cell;
}

std::string PanelKindAt(const std::string& cell) {
    const GridPanel* panel = PanelAt(CellOf(cell));
    // Empty both for a cell without a panel and for a panel without a button.
    return panel && panel->childButton ? EnumName(panel->childButton->gridType()) : "";
}

std::string Likeness(const Action& action, const std::string& fieldsHold) {
    if (action.kind == Action::Kind::Walk) return "walk to a panel " + PanelKindAt(action.target);
    const std::string& path = action.target;
    const size_t last = path.rfind('/');
    // A slash at the very start is handled apart, because last - 1 would wrap round and search the
    // whole path.
    const size_t before = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
    Action alike = action;
    // Only the last two parts count: "Canvas/Menu/yes" becomes "Menu/yes", so the same control
    // under another root is alike.
    alike.target = before == std::string::npos ? path : path.substr(before + 1);
    if (!action.shown.empty()) return alike.Key() + " showing " + action.shown;
    // What the fields hold can change what a tap does, so the same tap with other contents gets
    // another likeness.
    const bool dependsOnFields = action.kind == Kind::Tap || action.shownCode > 0;
    if (!dependsOnFields || fieldsHold.empty()) return alike.Key();
    return alike.Key() + " where\n" + fieldsHold;
}

bool IsExit(const TappableControl& control) {
    return std::ranges::any_of(ExitWords, [&control](std::string_view word) {
        return LastPart(control.path) == word || control.label == word;
    });
}

bool IsGoOn(const Action& action) {
    // Only the path is filled in, so the last part of the path decides and the words on the
    // control do not.
    return action.kind == Kind::Tap && !IsExit({.path = action.target});
}

bool IsDrag(const Action& action) {
    return action.kind == Kind::Drag || action.kind == Kind::DragCursor || action.kind == Kind::DragBoard;
}

std::string StackOf(const std::string& windows) {
    // Without a " (" find gives npos, and the whole text is kept.
    return windows.substr(0, windows.find(" ("));
}

bool IsWithin(const std::string& windows, const std::string& stack) {
    const std::string within = StackOf(windows);
    // True for the stack itself and for its outer windows: "A > B" is within "A > B > C". The
    // added " > " keeps "A > B" from matching "A > Bx".
    return within == stack || stack.starts_with(within + " > ");
}
