#pragma once

#include "foundation/Engine.h"

class AssetBundleDownload;

/// The content update at the title: it downloads, with a dialog when there is something to fetch, offers a retry for
/// as long as that fails, and ends by reading the manifest anew.
class AssetLoadingController {
public:
    AssetLoadingController();

    /// Does one frame's work. True once the update is over.
    bool Update();
    bool IsLoadEnd() const { return m_Work.IsDone(); }
    /// The download dialog is still showing its finish.
    bool IsNeedDownloadFinishAnimation() const { return m_IsNeedDownloadFinishAnimation; }

private:
    Routine UpdateContent();
    RoutineOf<bool> Download();
    void OpenDownloadDialog(const std::shared_ptr<const AssetBundleDownload>& download);

    SteppedRoutine m_Work;
    bool m_IsNeedDownloadFinishAnimation = false;
};
