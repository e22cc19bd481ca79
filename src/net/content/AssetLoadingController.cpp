/*
 * Drives the content update as a state machine that advances with the calls to Update.
 * StartDownload makes a download and its routine, UpdateDownload steps that routine until it ends,
 * and success leads on to the reading of the manifest. A download error or an unread manifest
 * leads to the retry message instead, and from there back to StartDownload. Control passes between
 * the steps through m_Step alone.
 */
#include "net/content/AssetLoadingController.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextTitleDefine.h"
#include "net/content/AbDownloadWindow.h"
#include "net/content/AssetBundleDownload.h"
#include "net/content/ResourceManager.h"
#include "ui/screens/Dialogs.h"

bool AssetLoadingController::Update() {
    switch (m_Step) {
    case LOADSTEP::INIT: StartDownload(); break;
    case LOADSTEP::DOWNLOAD: UpdateDownload(); break;
    case LOADSTEP::ASSETLISTLOAD: WaitAssetListLoad(); break;
    case LOADSTEP::RETRY: WaitForRetry(); break;
    case LOADSTEP::DONE: break;
    }
    return IsLoadEnd();
}

void AssetLoadingController::StartDownload() {
    m_AssetBundleDownload = std::make_shared<AssetBundleDownload>();
    // A retry gets a new download object, so the error and the counts of the failed attempt do not
    // carry over.
    m_Enumerator = SteppedRoutine(m_AssetBundleDownload->DownLoadStart());
    m_Step = LOADSTEP::DOWNLOAD;
}

void AssetLoadingController::UpdateDownload() {
    if (!m_ShowProgress) {
        // The total is looked at before the routine is stepped, so a total set in this step is
        // seen a frame later. If the routine ends in that same step, no dialog opens.
        if (m_AssetBundleDownload->DownloadMax < 1) {
            m_IsNeedDownloadFinishAnimation = false;
        } else {
            OpenDownloadDialog();
        }
    }
    if (m_Enumerator.Step()) return;

    // Cleared so that a retry can open its own dialog. m_IsNeedDownloadFinishAnimation keeps its
    // value for the owner to ask about.
    m_ShowProgress = false;
    if (!m_AssetBundleDownload->Error) {
        StartAssetListLoad();
    } else {
        OpenRetryDialog();
    }
}

void AssetLoadingController::OpenDownloadDialog() {
    m_ShowProgress = true;
    m_IsNeedDownloadFinishAnimation = true;
    // The callbacks hold the download themselves, so they stay valid after m_AssetBundleDownload
    // is given a new object.
    const std::shared_ptr<const AssetBundleDownload> download = m_AssetBundleDownload;
    const AbDownloadWindow::OpenParameter amounts{
        .ABMaxAmountCallback = Callback<int()>::Unowned([download] { return download->DownloadMax; }),
        .ABCurrentAmountCallback = Callback<int()>::Unowned([download] { return download->DownloadNum; }),
    };
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::AbDownload, {}, DialogParameter::With(amounts), false);

    // Their packs are about to be replaced.
    Master().Reset(DataCategory::Common);
    Master().Reset(DataCategory::Game);
}

void AssetLoadingController::StartAssetListLoad() {
    m_Enumerator2 = SteppedRoutine(ResourceManager::Instance()->LoadAssetBundleList(true));
    m_Step = LOADSTEP::ASSETLISTLOAD;
}

// A manifest that cannot be read is met like a failed download: the next attempt fetches it again.
void AssetLoadingController::WaitAssetListLoad() {
    if (m_Enumerator2.Step()) return;
    if (ResourceManager::Instance()->isLoadAssetList()) {
        m_Step = LOADSTEP::DONE;
    } else {
        OpenRetryDialog();
    }
}

void AssetLoadingController::OpenRetryDialog() {
    m_IsConfirmRetry = false;
    m_RetryDialog =
        SteppedRoutine(ShowMessage(Master().GetText(TextCategory::Title, MasterTextTitleDefine::LOADER_ERROR_TITLE),
                                   Master().GetText(TextCategory::Title, MasterTextTitleDefine::LOADER_ERROR_MESSAGE)));
    m_Step = LOADSTEP::RETRY;
}

// The failed attempt's download dialog must have gone before the next one opens.
void AssetLoadingController::WaitForRetry() {
    // Once the message has ended, the flag keeps that fact, and the finished routine is not
    // stepped again while the download dialog is closing.
    if (!m_IsConfirmRetry) m_IsConfirmRetry = !m_RetryDialog.Step();
    if (!m_IsConfirmRetry || MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::AbDownload)) return;
    m_IsConfirmRetry = false;
    StartDownload();
}
