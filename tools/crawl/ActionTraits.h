#pragma once

#include "foundation/Vector2i.h"
#include "tools/crawl/Action.h"
#include "tools/rig/Controls.h"

#include <string>
#include <string_view>

// What the crawler reads from an action, a control or the key of some windows.

/// The start of the paths of the question whether to quit.
constexpr std::string_view QuitQuestion = "MenuSysManager/question/";
/// The name of the roll button.
constexpr auto Roll = "roll";

/// The end of a path, after its last slash.
std::string LastPart(const std::string& path);
/// A cell as "x, y", as a walk or a place of the map names it, and back.
std::string CellText(App::Vector2i cell);
App::Vector2i CellOf(const std::string& text);
/// The kind of the panel, as it shows: a lucky or a red one, a station, or one whose event is used up.
std::string PanelKindAt(const std::string& cell);
/// What an action does in every window that shows the control: the end of the control's path, such as "apples/add"
/// for the button that adds apples in every window with a wallet. A walk does what every walk to a panel of its kind
/// does, and a drag of a list what every drag of it does that starts from the same controls in view. A tap, or a code
/// typed, does something else where the fields hold other shown codes, as the decide button of a form that has been
/// filled in: `fieldsHold` says which they hold.
std::string Likeness(const Action& action, const std::string& fieldsHold);
/// Whether a player would tap the control to leave its window, by its name or the words on it.
bool IsExit(const TappableControl& control);
/// A tap on a button that does not leave its window, such as a yes, by the end of its path.
bool IsGoOn(const Action& action);
/// A drag moves a list or the view, or the placement cursor, but it answers nothing that waits for a tap.
bool IsDrag(const Action& action);
/// The stack of windows, without the turn's state and the like that follow it.
std::string StackOf(const std::string& windows);
/// Whether the windows are those of `stack` or some of those under them.
bool IsWithin(const std::string& windows, const std::string& stack);
