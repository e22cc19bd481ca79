#pragma once

#include "server/Fault.h"
#include "server/core/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The field paths of an answer and the kinds of value seen at each. A path names a key of the answer, of one of its
/// records or of the rows of one of its lists, whichever row holds it, joined by dots: "EventDetail.event_id",
/// "MissionList.current_value". The numbers of a list of plain numbers share one path, the list's own with "[]":
/// "FriendList.cordeSet[]". The envelope's "Status" and "DataVersion" are not fields of the answer.
class AnswerFields {
public:
    explicit AnswerFields(const Json& answer);

    /// The paths at which DAMAGE can strike, in the order of their names.
    std::vector<std::string> Paths(Fault::Damage damage) const;
    /// Whether DAMAGE can strike VALUE.
    static bool CanStrike(Fault::Damage damage, const Json& value);
    /// Whether DAMAGE can strike VALUE as a number of a list of plain numbers.
    static bool CanStrikeInList(Fault::Damage damage, const Json& value);
    /// The key of the list whose numbers KEY names, such as "cordeSet" for "cordeSet[]", or nothing.
    static std::optional<std::string> ListOfNumbers(const std::string& key);

private:
    /// The kinds of value, one bit each.
    enum Shape : unsigned {
        Record = 1 << 0,
        /// A list of records, or an empty list.
        Rows = 1 << 1,
        WholeNumber = 1 << 2,
        Fraction = 1 << 3,
        Text = 1 << 4,
        Null = 1 << 5,
        /// A truth value, or a list of values that are not records.
        Other = 1 << 6,
        /// A number of a list of plain numbers, which can be wrong but not missing: a number left out of such a list
        /// cannot be told from one that was never there.
        NumberInList = 1 << 7,
    };

    static Shape ShapeOf(const Json& value);
    static unsigned StrikableShapes(Fault::Damage damage);
    void Collect(const Json& record, const std::string& prefix);
    void CollectNumbers(const Json& list, const std::string& path);

    std::map<std::string, unsigned> m_Shapes;
};

} // namespace server
