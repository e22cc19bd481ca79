#pragma once

// What a file of handlers needs: routes, calls, and the model of a player that all features share.
#include "server/core/Route.h"
#include "server/player/Account.h"
#include "server/player/Board.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "server/player/PresentBox.h"
#include "server/player/Profile.h"
#include "server/player/Rewards.h"
#include "server/player/UserInfo.h"
