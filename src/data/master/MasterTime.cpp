#include "data/master/MasterTime.h"

#include "engine/util/Strings.h"
#include "foundation/InGameDateTime.h"

#include <charconv>

namespace MasterData {
namespace {

engine::DateTime SerialDayZero() {
    return {1899, 12, 30};
}

} // namespace

engine::DateTime FromSerialDay(std::string_view text) {
    text = engine::Trim(text);
    double days = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, days).ptr != end || !std::isfinite(days)) return SerialDayZero();

    // Most times of day have no exact fraction, and the end of a window must not slip to just before its second.
    return SerialDayZero().AddSeconds(std::round(engine::TimeSpan::FromDays(days).TotalSeconds()));
}

std::string ToSerialDay(engine::DateTime time) {
    return fmt::format("{}", (time - SerialDayZero()).TotalDays());
}

engine::DateTime GameTime() {
    const auto clock = InGameDateTime::Instance();
    return clock ? clock->now() : engine::DateTime();
}

} // namespace MasterData
