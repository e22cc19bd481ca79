/*
 * Condenses a soak's findings into one JSON object of counts and measurements; the texts behind
 * the counts stay out of it.
 */
#include "tools/soak/SoakReport.h"

#include <nlohmann/json.hpp>

std::string SoakReport::ToJson() const {
    // Each element is a pair led by a string, which makes this an object; one element of another
    // shape would make it an array.
    nlohmann::json line = {
        {"turns", turns},
        {"stuck", stuck.size()},
        {"stuck_at_error_notice", stuckAtErrorNotice},
        {"errors", errors.size()},
        {"mismatches", mismatches.size()},
        {"differences_under_damage", differencesUnderDamage.size()},
        {"lost", lost.size()},
        {"shown_above_server", shownAboveServer.size()},
        {"lowered_under_damage", loweredUnderDamage.size()},
        {"regions_open", regionsOpen},
        {"paths_called", pathsCalled.size()},
        {"applied_twice", appliedTwice},
        {"rss_mb_turn_100", rssAtTurn100},
        {"rss_mb_end", rssAtEnd},
        {"seconds", seconds},
    };
    // Left out when unset, so that an absent key differs from a count of 0.
    if (heldAtDamage) {
        line["held_at_damage"] = {{"pooled_event_missions", heldAtDamage->pooledEventMissions},
                                  {"decorations", heldAtDamage->decorations}};
    }
    if (damageCoverage) {
        line["damage_coverage"] = {{"damaged", damageCoverage->damaged.size()},
                                   {"paths", damageCoverage->paths.size()},
                                   {"answers", damageCoverage->answers}};
    }
    // Without an indent the dump has no line breaks; keys come sorted by name.
    return line.dump();
}
