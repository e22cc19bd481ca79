#pragma once

#include "foundation/Engine.h"

class AssetBundleDownload;

/// The content update at the title: it downloads, with a dialog when there is something to fetch, offers a retry for
/// as long as that fails, and ends by reading the manifest anew. Its owner calls Update once a frame.
class AssetLoadingController {
public:
    enum class LOADSTEP { INIT, DOWNLOAD, ASSETLISTLOAD, RETRY, DONE };

    /// Does one frame's work. True once the update is over.
    bool Update();
    bool IsLoadEnd() const { return m_Step == LOADSTEP::DONE; }
    /// The download dialog is still showing its finish.
    bool IsNeedDownloadFinishAnimation() const { return m_IsNeedDownloadFinishAnimation; }

private:
    void StartDownload();
    void UpdateDownload();
    void OpenDownloadDialog();
    void StartAssetListLoad();
    void WaitAssetListLoad();
    void OpenRetryDialog();
    void WaitForRetry();

    LOADSTEP m_Step = LOADSTEP::INIT;
    std::shared_ptr<AssetBundleDownload> m_AssetBundleDownload;
    /// The download dialog has been opened for the present attempt.
    bool m_ShowProgress = false;
    SteppedRoutine m_Enumerator;
    /// The reading of the manifest.
    SteppedRoutine m_Enumerator2;
    SteppedRoutine m_RetryDialog;
    bool m_IsNeedDownloadFinishAnimation = false;
    bool m_IsConfirmRetry = false;
};
