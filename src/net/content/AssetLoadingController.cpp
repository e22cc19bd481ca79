#include "net/content/AssetLoadingController.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextTitleDefine.h"
#include "net/content/AbDownloadWindow.h"
#include "net/content/AssetBundleDownload.h"
#include "net/content/ResourceManager.h"
#include "ui/screens/Dialogs.h"

AssetLoadingController::AssetLoadingController() : m_Work(UpdateContent()) {}

bool AssetLoadingController::Update() {
    if (!IsLoadEnd()) m_Work.Step();
    return IsLoadEnd();
}

Routine AssetLoadingController::UpdateContent() {
    const auto resources = ResourceManager::Instance();
    while (true) {
        if (co_await Download()) {
            co_await resources->LoadAssetBundleList(true);
            if (resources->isLoadAssetList()) co_return;
        }
        co_await ShowMessage(Master().GetText(TextCategory::Title, MasterTextTitleDefine::LOADER_ERROR_TITLE),
                             Master().GetText(TextCategory::Title, MasterTextTitleDefine::LOADER_ERROR_MESSAGE));
        // The failed attempt's download dialog must have gone before the next one opens.
        co_await Until([] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::AbDownload); });
    }
}

RoutineOf<bool> AssetLoadingController::Download() {
    m_IsNeedDownloadFinishAnimation = false;
    const auto download = std::make_shared<AssetBundleDownload>();
    SteppedRoutine run(download->DownLoadStart());
    while (run.Step()) {
        if (download->DownloadMax > 0 && !m_IsNeedDownloadFinishAnimation) OpenDownloadDialog(download);
        co_await NextFrame();
    }
    co_return download->IsDone && !download->Error;
}

void AssetLoadingController::OpenDownloadDialog(const std::shared_ptr<const AssetBundleDownload>& download) {
    m_IsNeedDownloadFinishAnimation = true;
    const AbDownloadWindow::OpenParameter amounts{
        .ABMaxAmountCallback = Callback<int()>::Unowned([download] { return download->DownloadMax; }),
        .ABCurrentAmountCallback = Callback<int()>::Unowned([download] { return download->DownloadNum; }),
    };
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::AbDownload, {}, DialogParameter::With(amounts), false);

    // Their packs are about to be replaced.
    Master().Reset(DataCategory::Common);
    Master().Reset(DataCategory::Game);
}
