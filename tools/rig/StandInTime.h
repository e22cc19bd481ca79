#pragma once

#include "server/Server.h"
#include "server/core/Time.h"

/// The stand-in's time now.
server::Time StandInNow(server::Server& server);

/// How far into its day a time is, in the stand-in's time zone.
server::Time TimeOfDay(server::Time time);
