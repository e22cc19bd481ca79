#pragma once

#include "foundation/DebugCommon.h"
#include "foundation/SingletonComponent.h"
#include "foundation/storage/StorageFileIO.h"

/// The base of a manager that keeps one record in a file of its own. Ask for a save or a load, then poll for its end.
template <class T>
class SaveBase : public App::SingletonComponent<T> {
public:
    enum class State { Idle, Save, SaveSync, SaveEnd, Load, LoadSync };

    void OnStarted() final { OnStart(); }

    void Save(bool async_flg) {
        if (m_State != State::Idle) return DebugCommon::LogWarning("RequestSave Error. 前の要求が終わっていない");
        m_IsSaveDone = false;
        m_State = State::Save;
        SetSaveBuffer();
        if (async_flg) {
            this->StartRoutine(ExecuteAsyncSave());
        } else {
            ExecuteSyncSave();
        }
    }

    void Load() {
        if (m_State != State::Idle) return DebugCommon::LogWarning("RequestLoad Error. 前の要求が終わっていない");
        this->StartRoutine(ExecuteLoad());
    }

    bool IsSaveDone() const { return m_IsSaveDone; }
    bool IsLoadDone() const { return m_IsLoadDone; }
    bool IsLoadValid() const { return m_IsLoadValid; }
    bool IsFileExist() const { return m_StorageFileIO.IsExist(m_FileName); }

protected:
    /// Names the file and chooses its folder.
    virtual void OnStart() {}
    virtual void OnSaveError() {}
    virtual void OnLoadError() {}
    /// Fills m_SaveBuffer. Leaving it unset fails the save.
    virtual void SetSaveBuffer() {}
    /// False when the bytes are not a record.
    virtual bool SetLoadBuffer(const std::string& /*data*/) { return true; }

    std::string m_FileName;
    StorageFileIO m_StorageFileIO;
    std::optional<std::string> m_SaveBuffer;

private:
    void ExecuteSyncSave() { EndSave(m_SaveBuffer && m_StorageFileIO.Write(m_FileName, *m_SaveBuffer)); }

    Routine ExecuteAsyncSave() {
        if (!m_SaveBuffer || !m_StorageFileIO.WriteAsync(m_FileName, *m_SaveBuffer)) co_return EndSave(false);
        m_State = State::SaveSync;
        co_await While([this] { return m_StorageFileIO.IsWriteAsync(); });
        m_State = State::SaveEnd;
        co_await NextFrame();
        EndSave(m_StorageFileIO.IsWriteSuccess());
    }

    void EndSave(bool succeeded) {
        if (!succeeded) {
            DebugCommon::LogError("SaveBase::save failed " + std::to_string(m_SaveBuffer.value_or("").size()));
            OnSaveError();
        }
        m_SaveBuffer.reset();
        m_IsSaveDone = true;
        m_State = State::Idle;
    }

    Routine ExecuteLoad() {
        m_IsLoadDone = m_IsLoadValid = false;
        m_State = State::Load;
        if (m_StorageFileIO.ReadAsync(m_FileName)) {
            m_State = State::LoadSync;
            co_await While([this] { return m_StorageFileIO.IsReadAsync(); });
        }
        const bool isEmpty = m_StorageFileIO.IsReadSuccess() && m_StorageFileIO.GetReadSize() == 0;
        m_IsLoadValid = m_StorageFileIO.IsReadSuccess() && !isEmpty && SetLoadBuffer(*m_StorageFileIO.GetReadData());
        m_StorageFileIO.FreeReadData();
        if (!m_IsLoadValid && !isEmpty) OnLoadError();
        m_IsLoadDone = true;
        m_State = State::Idle;
    }

    State m_State = State::Idle;
    bool m_IsSaveDone = false;
    bool m_IsLoadDone = false;
    bool m_IsLoadValid = false;
};
