/*
 * Turns the flags into JSON and back; text that does not parse returns false before the flags in
 * memory are touched.
 */
#include "net/content/SaveResourceLoadFlag.h"

void SaveResourceLoadFlag::SetSaveBuffer() {
    m_ResourceFlagData.SetBeforeSerialize();
    m_SaveBuffer = ToJson(m_ResourceFlagData);
}

bool SaveResourceLoadFlag::SetLoadBuffer(const std::string& data) {
    const auto flags = FromJson<SaveResourceLoadFlagData>(data);
    if (!flags) return false;
    m_ResourceFlagData = *flags;
    m_ResourceFlagData.SetAfterDeserialize();
    return true;
}
