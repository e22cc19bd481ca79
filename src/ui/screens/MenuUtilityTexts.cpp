/*
 * Expands master texts that carry their arguments behind dots, and wraps numbers in colour tags. A
 * message is split into a format and its arguments, each argument is resolved through the master
 * or user data, and the results are put into the format. What can't be resolved falls back to its
 * written form. The list of open arguments is shared by nested calls and stops a text that leads
 * back to itself.
 */
#include "ui/screens/MenuUtility.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"

namespace {

/// The arguments that are being resolved, outermost first. Finding one of them again means that a text names itself.
std::vector<std::string> g_OpenArguments;

template <class Row>
std::string NameOf(const Row* row, TextCategory category) {
    // The empty result lets GetDataText fall back to the id as written.
    return row ? Master().GetText(category, row->NameId) : "";
}

std::string CityName(int id) {
    return NameOf(Master().GetMasterCityData(id), TextCategory::CityName);
}

std::string MissionTargetName(const MasterData::MasterMissionData& mission) {
    if (mission.TargetType == MissionDefs::ItemType::City) return CityName(mission.TargetTableId);
    return MenuUtility::GetItemName(mission.TargetTableId);
}

/// Empty when the key or the record is unknown.
std::string Resolve(std::string_view key, int id) {
    if (key == "GL" || key == "IT") return Master().GetText(TextCategory::Global, id);
    if (key == "DE") return NameOf(Master().GetMasterDecopartsData(id), TextCategory::DecoName);
    if (key == "CR") return NameOf(Master().GetMasterCrystalData(id), TextCategory::CrystalName);
    if (key == "CI") return CityName(id);
    if (key == "AR") return Master().GetText(TextCategory::AreaName, id);

    // Reached by the mission keys and by unknown ones; both conditions below need the row, so a
    // missing mission ends in the empty text.
    const MasterData::MasterMissionData* mission = Master().GetMasterMissionData(id);
    if (mission && key == "MTN") return MissionTargetName(*mission);
    if (mission && key == "MTV") return std::to_string(mission->TargetValue);
    return "";
}

std::string ResolveOnce(std::string_view key, int id) {
    const std::string argument = fmt::format("{}_{}", key, id);
    // If resolving "CI_5" leads to "CI_5" again, the inner call gives an empty text, and
    // GetDataText then shows "5".
    if (std::ranges::count(g_OpenArguments, argument) > 0) {
        Log(LogLevel::Warning, "A master text names itself through " + argument);
        return "";
    }
    g_OpenArguments.push_back(argument);
    // Takes the entry off on every way out, so the same argument may stand twice side by side in
    // one text. Only nesting counts as a repeat.
    const Guard close = Finally([] { g_OpenArguments.pop_back(); });
    return Resolve(key, id);
}

} // namespace

std::string MenuUtility::InsertDataToText(std::string_view message) {
    const std::vector<std::string> pieces = Split(message, ".");
    // A text without a dot has no arguments and is returned without formatting.
    if (pieces.size() == 1) return pieces.front();

    std::vector<FormatArgument> arguments;
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const std::vector<std::string> parts = Split(pieces[index], "_");
        // "X.CI_1100001.NAME" gives the format "X" with a city's name and the player's name. A
        // piece with more than one underscore isn't a key and an id, and is passed on whole as a
        // word.
        arguments.emplace_back(parts.size() == 2 ? GetDataText(parts[0], parts[1]) : GetDataText(pieces[index]));
    }
    return FormatList(pieces.front(), arguments);
}

std::string MenuUtility::GetDataText(std::string_view type, std::string_view strId) {
    const std::optional<int> id = ParseInt(strId);
    // An id that isn't a number skips the lookup, so "CI_abc" comes out as "abc".
    const std::string text = id && MasterDataManager::isExist() ? ResolveOnce(type, *id) : "";
    return text.empty() ? std::string(strId) : text;
}

std::string MenuUtility::GetDataText(std::string_view type) {
    // Until the player has a name, the word "NAME" itself is shown.
    const bool namesPlayer = type == "NAME" && UserDataManager::isExist() && !MyProfile().m_UserName.empty();
    return namesPlayer ? MyProfile().m_UserName : std::string(type);
}

std::string MenuUtility::GetValidColorText(int value) {
    return fmt::format("<color=green>{}</color>", value);
}

std::string MenuUtility::GetInvalidColorText(int value) {
    return fmt::format("<color=red>{}</color>", value);
}
