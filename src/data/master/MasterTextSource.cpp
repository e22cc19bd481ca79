/*
 * Splits an id at its first slash and looks the text up by category and number.
 */
#include "data/master/MasterTextSource.h"

#include "data/master/MasterDataManager.h"
#include "engine/util/Strings.h"

std::optional<std::string> MasterTextSource::FindText(std::string_view id) const {
    const auto& master = MasterDataManager::Instance();
    const size_t slash = id.find('/');
    // Without a loaded manager or a slash there is nothing to look up.
    if (!master || slash == std::string_view::npos) return std::nullopt;

    const auto category = ParseEnum<TextCategory>(id.substr(0, slash));
    const auto number = ParseInt(id.substr(slash + 1));
    // Existence is tested first, so an unknown text gives no value.
    if (!category || !number || !master->GetTextExist(*category, *number)) return std::nullopt;
    return master->GetText(*category, *number);
}
