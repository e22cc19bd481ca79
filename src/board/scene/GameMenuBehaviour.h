#pragma once

#include "ui/screens/MenuBehaviour.h"

/// The screen of the board scene. It is empty: opening it brings in the header and the footer, and uncovers the board.
class GameMenuBehaviour : public MenuBehaviour {};
