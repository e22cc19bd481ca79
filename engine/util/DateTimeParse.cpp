/*
 * Reads dates and times of day from text. A Scanner holds the part of the text that is still
 * unread, and each Scan function takes its piece off the front, so the order of the calls is the
 * order of the format. Parse reads a date, then a time and a zone mark if anything is left;
 * ParseTimeOfDay reads a time alone. Both give nothing when a piece is missing or out of range, or
 * when text remains at the end.
 */
#include "engine/util/DateTime.h"
#include "engine/util/Strings.h"

namespace engine {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view DateSeparators = "-/.";

/// Takes the pieces of a date off the front of a text.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : m_Rest(Trim(text)) {}

    bool AtEnd() const { return m_Rest.empty(); }

    bool SkipOneOf(std::string_view characters) {
        if (AtEnd() || characters.find(m_Rest.front()) == std::string_view::npos) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    void SkipAllOf(std::string_view characters) { Take(characters); }

    std::optional<int> Number(int lowest, int highest) {
        // With no digit at the front ParseInt gets an empty text and gives nothing, as it does for
        // a number too large for an int. The digits are taken off even when the number is refused.
        const auto number = ParseInt(Take(Digits));
        if (!number || *number < lowest || *number > highest) return std::nullopt;
        return number;
    }

    std::optional<int> NumberAfter(std::string_view separators, int lowest, int highest) {
        return SkipOneOf(separators) ? Number(lowest, highest) : std::nullopt;
    }

    TimeSpan FractionOfSecond() {
        std::int64_t ticks = 0;
        std::int64_t weight = TimeSpan::TicksPerSecond;
        for (const char digit : Take(Digits)) {
            // Each digit weighs a tenth of the one before: ".25" is 2 * 1,000,000 + 5 * 100,000
            // ticks. From the eighth digit on the weight is 0, so finer digits are read but add
            // nothing.
            weight /= 10;
            ticks += (digit - '0') * weight;
        }
        return TimeSpan(ticks);
    }

private:
    std::string_view Take(std::string_view characters) {
        // When all that is left matches, the search gives npos and substr takes the whole rest.
        const auto taken = m_Rest.substr(0, m_Rest.find_first_not_of(characters));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_Rest;
};

std::optional<DateTime> ScanDate(Scanner& scanner) {
    const auto year = scanner.Number(1, 9999);
    const auto month = scanner.NumberAfter(DateSeparators, 1, 12);
    // Year and month must be known before the day is read, since they set its upper limit: 29
    // passes for February 2024 but not for February 2023.
    if (!year || !month) return std::nullopt;
    const auto day = scanner.NumberAfter(DateSeparators, 1, DateTime::DaysInMonth(*year, *month));
    if (!day) return std::nullopt;
    return DateTime(*year, *month, *day);
}

std::optional<TimeSpan> ScanTime(Scanner& scanner) {
    const auto hour = scanner.Number(0, 23);
    const auto minute = scanner.NumberAfter(":", 0, 59);
    // Without a second colon the seconds are 0, but a colon with no number after it, as in
    // "12:30:", makes the time invalid.
    const auto second = scanner.SkipOneOf(":") ? scanner.Number(0, 59) : 0;
    if (!hour || !minute || !second) return std::nullopt;
    const TimeSpan fraction = scanner.SkipOneOf(".") ? scanner.FractionOfSecond() : TimeSpan();
    return TimeSpan(*hour, *minute, *second) + fraction;
}

void SkipZone(Scanner& scanner) {
    scanner.SkipAllOf(" ");
    // After a "Z" no offset is taken, so "Z+09:00" leaves text over and Parse refuses it.
    if (!scanner.SkipOneOf("Z") && scanner.SkipOneOf("+-")) scanner.SkipAllOf("0123456789:");
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const auto date = ScanDate(scanner);
    // A date alone is complete and means midnight; a failed one is returned empty by the same
    // line.
    if (!date || scanner.AtEnd()) return date;

    scanner.SkipAllOf(" T");
    const auto time = ScanTime(scanner);
    SkipZone(scanner);
    // Looks at the end only after the zone is skipped, so that anything else behind the time
    // spoils the whole text.
    if (!time || !scanner.AtEnd()) return std::nullopt;
    return *date + *time;
}

std::optional<TimeSpan> DateTime::ParseTimeOfDay(std::string_view text) {
    Scanner scanner(text);
    const auto time = ScanTime(scanner);
    // No zone is skipped here: "12:30Z" gives nothing.
    return scanner.AtEnd() ? time : std::nullopt;
}

} // namespace engine
