/*
 * The map serves lookups and the two lists are its stored form, so the lists must be refilled
 * before writing and the map rebuilt after reading.
 */
#include "net/content/SaveResourceLoadFlagData.h"

bool SaveResourceLoadFlagData::GetFlag(const std::string& key) const {
    const auto found = m_FlagDic.find(key);
    return found != m_FlagDic.end() && found->second;
}

void SaveResourceLoadFlagData::SetBeforeSerialize() {
    m_FlagKeyList.clear();
    m_FlagValueList.clear();
    for (const auto& [key, flag] : m_FlagDic) {
        m_FlagKeyList.push_back(key);
        m_FlagValueList.push_back(flag);
    }
}

void SaveResourceLoadFlagData::SetAfterDeserialize() {
    m_FlagDic.clear();
    for (size_t index = 0; index < std::min(m_FlagKeyList.size(), m_FlagValueList.size()); ++index) {
        // A name listed twice keeps its last value.
        m_FlagDic[m_FlagKeyList[index]] = m_FlagValueList[index];
    }
}
