#pragma once

#include "engine/core/Record.h"
#include "foundation/storage/SaveBase.h"

struct SaveAppBackupData {
    int Version = 1;
    int UserID = 0;
    int SecurityCode = 0;
    FIELDS(Version, UserID, SecurityCode)
};

/// Keeps the backup record, enciphered, in the lasting folder.
class SaveAppBackup : public SaveBase<SaveAppBackup> {
protected:
    void OnStart() override;
    void SetSaveBuffer() override;
    bool SetLoadBuffer(const std::string& data) override;

private:
    SaveAppBackupData m_SaveAppBackupData;
};
