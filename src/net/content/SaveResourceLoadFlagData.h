#pragma once

#include "engine/core/Record.h"

/// Named yes/no flags, stored as a list of names and a list of values.
class SaveResourceLoadFlagData {
public:
    void SetFlag(const std::string& key, bool flag) { m_FlagDic[key] = flag; }
    /// False for a name that was never set.
    bool GetFlag(const std::string& key) const;

    void SetBeforeSerialize();
    /// What one list has more than the other is dropped.
    void SetAfterDeserialize();

    FIELDS(m_FlagKeyList, m_FlagValueList)

private:
    std::vector<std::string> m_FlagKeyList;
    std::vector<bool> m_FlagValueList;
    std::map<std::string, bool> m_FlagDic;
};
