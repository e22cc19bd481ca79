#pragma once

#include "server/Fault.h"
#include "server/core/Json.h"

#include <map>
#include <string>
#include <vector>

namespace server {

/// The field paths of an answer and the kinds of value seen at each. A path names a key of the answer, of one of its
/// records or of the rows of one of its lists, whichever row holds it, joined by dots: "EventDetail.event_id",
/// "MissionList.current_value". The envelope's "Status" and "DataVersion" are not fields of the answer.
class AnswerFields {
public:
    explicit AnswerFields(const Json& answer);

    /// The paths at which DAMAGE can strike, in the order of their names.
    std::vector<std::string> Paths(Fault::Damage damage) const;
    /// Whether DAMAGE can strike VALUE.
    static bool CanStrike(Fault::Damage damage, const Json& value);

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
    };

    static Shape ShapeOf(const Json& value);
    static unsigned StrikableShapes(Fault::Damage damage);
    void Collect(const Json& record, const std::string& prefix);

    std::map<std::string, unsigned> m_Shapes;
};

} // namespace server
