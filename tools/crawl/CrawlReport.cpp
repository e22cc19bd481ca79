/*
 * Keeps the findings of a crawl and turns them into a verdict, a text for a person and a line of
 * JSON. Note files each finding under its own text, so the counts in the JSON are of distinct
 * texts, not of how often each was met.
 */
#include "tools/crawl/CrawlReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

std::string PathText(const Finding& finding) {
    std::string text = finding.isInTutorial ? "    from the first board of a new player:\n" : "    from the board:\n";
    // A preparation outranks the tutorial flag: when both are set, only this heading is printed.
    if (!finding.preparation.empty())
        text = fmt::format("    from the board, prepared with {}:\n", finding.preparation);
    for (const Action& action : finding.path) {
        text += "      " + action.AsJourney() + "\n";
    }
    return text;
}

std::string FindingsText(std::string_view kind, const std::map<std::string, Finding>& findings) {
    std::string text;
    for (const auto& [what, finding] : findings) {
        text += fmt::format("{}: {}\n", kind, what) + PathText(finding);
    }
    return text;
}

} // namespace

void CrawlReport::Note(std::map<std::string, Finding>& findings, Finding finding) {
    const auto known = findings.find(finding.what);
    // On equal length the earlier finding stays: against a known path of 5 actions, another of 5
    // is dropped and one of 4 replaces it.
    if (known != findings.end() && known->second.path.size() <= finding.path.size()) return;
    // The key is a copy, so that the finding moved into the map keeps its own text.
    std::string what = finding.what;
    findings.insert_or_assign(std::move(what), std::move(finding));
}

int CrawlReport::KnownWindowsReached() const {
    // Windows reached but not known are left out, so the count cannot exceed that of the known
    // ones.
    return static_cast<int>(std::ranges::count_if(
        windowsKnown, [this](const std::string& window) { return windowsReached.contains(window); }));
}

bool CrawlReport::IsClean() const {
    // Windows not reached do not count against a crawl.
    return deadEnds.empty() && stalled.empty() && IsCleanBesidesDeadEnds();
}

bool CrawlReport::IsCleanBesidesDeadEnds() const {
    return faults.empty() && mismatches.empty() && stuck.empty() && appliedTwice == 0;
}

std::string CrawlReport::Details() const {
    std::string text = FindingsText("dead end", deadEnds) + FindingsText("fault", faults) +
                       FindingsText("mismatch", mismatches) + FindingsText("stalled", stalled) +
                       FindingsText("stuck", stuck);
    for (const std::string& window : windowsKnown) {
        if (!windowsReached.contains(window)) text += fmt::format("not reached: {}\n", window);
    }
    return text;
}

std::string CrawlReport::ToJson() const {
    const nlohmann::json line = {
        {"windows_reached", KnownWindowsReached()},
        {"windows_known", windowsKnown.size()},
        {"controls_tapped", controlsTapped.size()},
        {"actions", actions},
        {"states", states},
        {"dead_ends", deadEnds.size()},
        {"faults", faults.size()},
        {"mismatches", mismatches.size()},
        {"stalled", stalled.size()},
        {"stuck", stuck.size()},
        {"preparations", preparations.size()},
        {"applied_twice", appliedTwice},
        {"seconds", seconds},
    };
    // Without an indent, dump puts everything on one line, with the keys in alphabetical order.
    return line.dump();
}
