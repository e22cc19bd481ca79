#pragma once

#include "data/defs/MenuDialogId.h"
#include "data/defs/TutorialDefs.h"
#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

class DialogValue;
class FieldMapController;
class GameCameraController;
class GameMenuController;
class GameSceneController;
class GameSugorokuPartController;
class GridPanel;
class PlayerPiece;

// What the flows of the board keep reaching for. Each controller throws outside the board scene.

GameSceneController& BoardScene();
GameSugorokuPartController& Turn();
FieldMapController& Field();
GameCameraController& BoardCamera();
GameMenuController& Hud();

/// Empty on another player's map.
Ref<PlayerPiece> MyPiece();
GridPanel* PanelAt(App::Vector2i cell);

/// Whether the panel is the station of one of the player's destinations.
bool IsDestinationStation(const GridPanel& panel);

/// Keeps the player's hands off the HUD and the board until the guard goes.
Guard LockBoard();

/// Moves the camera, and waits until it is there.
Routine LookAtMyPlayer(float seconds);
Routine LookAtCell(App::Vector2i cell, float seconds);

/// Gives the tutorial its cue. A step that starts gets a frame in which to take over.
Routine CueTutorial(TutorialDefs::TimingType timing, bool isPushTask = false);

Routine WhileDialogIsOpen(MenuDialogId id);
/// Dims the board behind the HUD, as under every question of the board, until the guard goes.
Guard DimBoard();
/// Shows a window with its own record over the HUD's dimmer, and waits until it has closed.
Routine ShowOverDimmer(MenuDialogId id, DialogValue record);

/// Starts an effect over the HUD, in the middle of the screen or at a screen point. It removes itself at its end.
Ref<Object> PlayScreenEffect(std::string_view name, std::optional<Vec3> screenPoint = {});
