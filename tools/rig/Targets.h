#pragma once

#include "foundation/Engine.h"

// Finding what a player would touch. A query is the words on a control, the name or template id of an object, or the
// end of its path, such as "MenuDialogYesNo/close"; "#N" after it names the N-th of those, such as "tabs/Toggle#2".

/// The active objects that a query names, in tree order.
std::vector<Ref<Object>> FindAll(std::string_view query);

/// A screen point at which a touch reaches `target`, or else why there is none.
struct Reach {
    std::optional<Vec2> point;
    std::string obstacle;
};

/// A target is out of reach when it is hidden, covered, disabled or off the screen.
Reach ReachOf(Object& target);

/// The first object of a query that is in reach.
Reach ReachOf(std::string_view query);

/// Whether an active text holds these words.
bool IsTextShown(std::string_view words);

/// The lines, as they are laid out, of the first active text that holds these words; none when there is no such text.
std::vector<std::string> ShownLines(std::string_view words);
