#pragma once

#include "server/Fault.h"
#include "server/core/Json.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace server {

/// Damages the answers of one call, one field an answer, and moves on over the fields with each answer: the path of the
/// answer that it has not yet damaged and that the fewest answers have brought, the first by name among those, and
/// once it has damaged every path of an answer it starts over on them. Along a path, the row of each list is the first
/// one the first time the path is struck, and moves on over the list each time after, so that in time every row of
/// every list has each of its fields damaged.
class DamageWalk {
public:
    /// FIELD, when not empty, is the one path that is damaged, or a key that ends it, such as "current_value".
    DamageWalk(Fault::Damage damage, std::string field);

    struct Damaged {
        std::string body;
        /// Where it struck, with the row of each list, such as "MissionList[3].current_value"; empty when nowhere.
        std::string place;
    };
    /// BODY damaged at its next field. An answer that is not a record is left as it is.
    Damaged Damage(const std::string& body);
    const DamageCoverage& Coverage() const { return m_Coverage; }

private:
    bool IsChosen(const std::string& path) const;
    std::string NextPath(const std::vector<std::string>& paths);

    Fault::Damage m_Damage;
    std::string m_Field;
    /// The paths damaged since the walk last started over on them.
    std::set<std::string> m_DamagedOnThisWalk;
    /// How many answers brought each path.
    std::map<std::string, int> m_AnswersWith;
    /// How often each path was struck.
    std::map<std::string, int> m_Strikes;
    DamageCoverage m_Coverage;
};

} // namespace server
