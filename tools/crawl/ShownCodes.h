#pragma once

#include "tools/rig/Controls.h"

#include <map>
#include <string>
#include <vector>

/// A code that the game has shown, as a player copies a hand-over code or a friend's id to type it somewhere else.
struct ShownCode {
    std::string text;
    /// Its place among the codes shown in the crawl, the first seen first. A code differs from one crawl to the next,
    /// so it is told by this number, which a newly issued code changes.
    int number = 0;
    /// The name of what holds the text, as "displayId" for a display id shown beside its caption: a field in a group
    /// of that name, beside the same caption, is where a player types it.
    std::string group;
};

/// The latest codes that the game has shown, and which of them the text fields in reach hold.
class ShownCodes {
public:
    /// Keeps the codes that the window shows, as a hand-over code beside the display id that it goes with, but not
    /// what a text field holds, which the crawler typed itself. A code shown again counts as the latest, so that the
    /// codes of the window seen last are those kept. True when one of them was never shown before.
    bool Note(Object& window);

    /// The codes kept, the latest last.
    const std::vector<ShownCode>& Latest() const { return m_Latest; }

    /// How many codes the window noted last showed, as two for a display id with a hand-over code beside it.
    size_t ShownTogether() const { return m_ShownTogether; }

    /// Which shown code each text field among the controls holds, a line for each that holds one of the latest, such
    /// as "…/code/field holds the code shown 2"; empty when none does.
    std::string HeldBy(const std::vector<TappableControl>& controls) const;

    /// A code is a word of capitals and digits, as long as a display id or longer.
    static bool IsCode(const std::string& text);

    /// Whether the code was shown in a group of the same name as the one that holds the field, by the field's path.
    static bool IsShownFor(const ShownCode& code, const std::string& fieldPath);

private:
    std::vector<ShownCode> m_Latest;
    size_t m_ShownTogether = 0;
    /// The number of every code shown so far.
    std::map<std::string, int> m_Numbers;
};
