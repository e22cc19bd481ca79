#pragma once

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
    /// The hour of the day at which the state holds, such as that of an event; the crawler lets the time pass until
    /// then before it sets the state. Negative for any hour.
    int hour = -1;
};

/// The preparations in the order in which the crawler takes them, one at a time, each after the crawl has explored
/// what the one before opened.
std::vector<Preparation> Preparations();
