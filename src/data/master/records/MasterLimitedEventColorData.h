/*
 * Stores the palette of one event window as an id and a set of colour strings. They start empty
 * and stay text; nothing here parses or checks them, so a malformed colour is not caught until
 * some reader converts it.
 */
#pragma once

#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// The colours of a limited event's window, each as "#rrggbb" or "#rrggbbaa".
struct MasterLimitedEventColorData {
    int Id = 0;
    std::string TermOverColor16;
    std::string TermUnderColor16;
    std::string TermTextColor16;
    std::string BackgroundColor16;
    std::string BackgroundDesignColor16;
    std::string LaceOverColor16;
    std::string LaceUnderColor16;
    std::string MenuFrameOverColor16;
    std::string MenuFrameUnderColor16;
    std::string MenuAccesaryColor16;
    std::string MenuBorderLineColor16;
    FIELDS(Id, TermOverColor16, TermUnderColor16, TermTextColor16, BackgroundColor16, BackgroundDesignColor16,
           LaceOverColor16, LaceUnderColor16, MenuFrameOverColor16, MenuFrameUnderColor16, MenuAccesaryColor16,
           MenuBorderLineColor16)
};

} // namespace MasterData
