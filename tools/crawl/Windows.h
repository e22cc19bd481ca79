#pragma once

#include "data/defs/MenuDialogId.h"

#include <set>
#include <string>

// The windows of the game, each named as "dialog NAME" or "scene NAME".

std::string WindowName(MenuDialogId dialog);
std::string SceneWindowName(std::string_view scene);

/// Those that some flow of the game opens: every dialog id that the client's code names, outside its debug menu, and
/// that has a template to open, and every scene that it names. The client must be running.
std::set<std::string> KnownWindows();

/// The windows open now: the scene and every dialog that has finished opening.
std::set<std::string> WindowsOpen();
