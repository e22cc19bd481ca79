/*
 * Finds texts by category and id, and draws random tips. GetText and GetMasterTextData turn a miss
 * into an empty text with a warning, while GetTextExist asks the same question without logging.
 */
#include "data/master/MasterDataManager.h"

#include "data/master/MasterTables.h"
#include "engine/core/Log.h"
#include "foundation/RandomValue.h"
#include "ui/screens/MenuUtility.h"

using MasterData::MasterTextData;

namespace {

// A category beyond the array counts as a miss, so callers need not check the range first.
const MasterTextData* FindText(const MasterData::MasterTables& tables, TextCategory category, int id) {
    const auto index = static_cast<size_t>(category);
    return index < tables.m_TextDataDictonary.size() ? tables.m_TextDataDictonary[index].Find(id) : nullptr;
}

} // namespace

std::string MasterDataManager::GetText(TextCategory textCategory, int masterId, bool useConvert) const {
    const std::string& text = GetMasterTextData(textCategory, masterId).Text;
    return useConvert ? MenuUtility::InsertDataToText(text) : text;
}

const MasterTextData& MasterDataManager::GetMasterTextData(TextCategory textCategory, int masterId) const {
    if (const MasterTextData* text = FindText(*m_Tables, textCategory, masterId)) return *text;

    Log(LogLevel::Warning,
        fmt::format("GetMasterTextData Not Data:(Category){}(MasterId){}", EnumName(textCategory), masterId));
    // Static because a reference to it is returned, which must outlive the call.
    static const MasterTextData empty;
    return empty;
}

bool MasterDataManager::GetTextExist(TextCategory textCategory, int masterId) const {
    return FindText(*m_Tables, textCategory, masterId) != nullptr;
}

std::optional<std::string> MasterDataManager::GetRandomTipsText() const {
    const auto& tips = m_Tables->m_TextDataDictonary[static_cast<size_t>(TextCategory::Tips)];
    const int count = static_cast<int>(tips.Rows().size());
    if (count == 0) return std::nullopt;

    // The last tip is drawn only when it is the only one.
    const int id = count == 1 ? 1 : App::RandomValue::Range(1, count);
    // The draw assumes that tips are numbered from 1 without gaps. With three tips numbered 1, 3
    // and 4, it picks 1 or 2, and a 2 ends in the warning and no tip.
    if (tips.Find(id)) return GetText(TextCategory::Tips, id);
    Log(LogLevel::Warning, "key not found!!!!");
    return std::nullopt;
}
