#pragma once

#include <optional>
#include <string>

namespace engine {

/// The keys that mean something other than text. Back is the Escape key; the last four are the usual shortcuts.
/// Debug is F12, which development builds give to their debug menu.
enum class Key {
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Debug
};

/// One stroke of the keyboard: a key (repeats included), or else typed text.
struct Keystroke {
    std::optional<Key> key;
    bool shift = false;
    std::string text;
};

} // namespace engine
