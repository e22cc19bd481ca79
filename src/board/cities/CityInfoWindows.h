#pragma once

#include "data/defs/MenuDialogId.h"
#include "ui/screens/DialogParameter.h"

/// Shows one of the cities' windows until it closes. They bring no dimmer: the board has its own.
Routine ShowCityWindow(MenuDialogId id, DialogValue customParameter);

/// What to do when the server does not tell a city's rewards.
enum class WithoutAnswer { ShowNothing, UseTables };

/// Presents a city and what arriving there pays.
Routine OpenTargetCityInfoWindow(int cityId, WithoutAnswer fallback = WithoutAnswer::ShowNothing);
/// Presents a city of the running multi-destination event, if it has rewards.
Routine OpenTargetMultiCityInfoWindow(int cityId);
