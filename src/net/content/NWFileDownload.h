#pragma once

#include "foundation/Engine.h"
#include "net/NetWorkError.h"

/// Fetches one large file, and reports the outcome as a result code.
class NWFileDownload : public Component {
public:
    static constexpr int TimeOutSeconds = 900;

    using OnSuccess = Callback<void(const std::string& data)>;
    using OnFailure = Callback<void(ErrorStatus status)>;

    /// Exactly one of the two is called. An empty file is a failure.
    void Connect(std::string fileUrl, OnSuccess onSuccess, OnFailure onFailure);
    float GetProgress() const { return m_Progress; }

private:
    Routine IRequestSyncDownload(std::string fileUrl, OnSuccess onSuccess, OnFailure onFailure);

    float m_Progress = 0;
};
