#pragma once

#include "foundation/Engine.h"
#include "net/NetWorkBase.h"

/// Fetches one large file by a plain GET, and reports the outcome as a result code to the transport's handlers.
class NWFileDownload : public Component, public NetWorkBase {
public:
    static constexpr int TimeOutSeconds = 900;

    struct ResponsData {
        std::string data;
    };

    /// Exactly one of the two is called. An empty file is a failure.
    void Connect(std::string fileUrl, OnSuccess onSuccess, OnFailure onFailure);
    /// What the last successful GET received.
    const ResponsData& GetResponsData() const { return m_ResponsData; }

private:
    Routine IRequestSyncDownload(std::string fileUrl);

    ResponsData m_ResponsData;
};
