#pragma once

#include "foundation/storage/SaveBase.h"
#include "net/content/SaveResourceLoadFlagData.h"

/// The file of flags that say which resources have been loaded.
class SaveResourceLoadFlag : public SaveBase<SaveResourceLoadFlag> {
public:
    SaveResourceLoadFlagData& ResourceFlagData() { return m_ResourceFlagData; }

protected:
    void OnStart() override { m_FileName = "Q7RFS200401"; }
    void SetSaveBuffer() override;
    bool SetLoadBuffer(const std::string& data) override;

private:
    SaveResourceLoadFlagData m_ResourceFlagData;
};
