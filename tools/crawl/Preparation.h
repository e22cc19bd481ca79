#pragma once

#include "data/defs/MenuDialogId.h"
#include "server/Server.h"

#include <functional>
#include <string>
#include <vector>

/// A state that some windows need and that a new player reaches only after long play or on a given day: a city with
/// a recycling shop, a race under way, the servers under maintenance. The crawler sets it on the stand-in, as it
/// fills the wallet, starts the client again and explores what it opened.
struct Preparation {
    std::string name;
    std::function<void(server::Server& server, const std::string& uiid)> apply;
    /// Takes back what must not last, such as the maintenance; empty when the state may stay.
    std::function<void(server::Server& server, const std::string& uiid)> undo = {};
    /// How long the player stays away before the state is set, in seconds from the stand-in's time now, such as the
    /// days until an event runs; the client's clock and the stand-in's move on together. Empty when no time passes.
    std::function<server::Time(server::Server& server)> away = {};
    /// The windows that show what it gives, as the wardrobe shows a part bought. What the crawler did there before
    /// may now lead elsewhere, so it goes back to them and tries again all that can be done in them.
    std::vector<MenuDialogId> shownIn = {};
};

/// The preparations in the order in which the crawler takes them, one at a time, each after the crawl has explored
/// what the one before opened.
std::vector<Preparation> Preparations();
