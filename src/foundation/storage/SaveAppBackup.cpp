#include "foundation/storage/SaveAppBackup.h"

#include "engine/text/LineBreaking.h"
#include "foundation/cryptography/AesCryptography.h"

void SaveAppBackup::OnStart() {
    m_FileName = "Q7BKS160401";
    m_StorageFileIO.SetPathDir(StorageFileIO::PATHDIR::persistentDataPath);
}

void SaveAppBackup::SetSaveBuffer() {
    m_SaveBuffer = AesCryptography::Encrypt(WithoutPhraseMarks(ToJson(m_SaveAppBackupData)));
}

bool SaveAppBackup::SetLoadBuffer(const std::string& data) {
    const auto padded = AesCryptography::Decrypt(data);
    if (!padded) return false;
    const auto record = FromJson<SaveAppBackupData>(padded->substr(0, padded->find('\0')));
    if (record) m_SaveAppBackupData = *record;
    return record.has_value();
}
