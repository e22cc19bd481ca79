#include "foundation/qmlib/www/WWWHelper.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/PackError.h"
#include "foundation/DebugCommon.h"
#include "foundation/qmlib/www/WWWAssetBundleTask.h"

namespace QMLib {

Routine WWWHelper::Resume(std::optional<FormFields> form, WWWTask::Handler completionHandler) {
    WWWTask task(form ? WWWPostTask::FormPost(url, *form) : HttpRequest{.url = url});
    co_await Run(&task, completionHandler);
}

Routine WWWHelper::LoadAssetBundle(uint32_t version, WWWTask::Handler completionHandler) {
    WWWAssetBundleTask task(url, version, 0);
    co_await Run(&task, completionHandler);
    if (!task.isValidResponse()) co_return;
    try {
        const auto pack = Service<AssetLibrary>().Open(task.File());
        onLoaded(*pack);
        Service<AssetLibrary>().Close(*pack);
    } catch (const PackError& error) {
        DebugCommon::LogError(error.what());
    }
}

Routine WWWHelper::Run(WWWTask* task, WWWTask::Handler completionHandler) {
    task->timeoutSeconds = timeoutSeconds;
    task->listener = this;
    co_await task->Resume([&completionHandler](WWWTask& ended) {
        if (ended.isDone() && completionHandler) completionHandler(ended);
    });
}

std::string WWWHelper::MakeQuery(const FormFields& dictionary, bool encode) {
    std::string query;
    for (const auto& [key, value] : dictionary) {
        query += (query.empty() ? "" : "&") + key + '=' + value;
    }
    return encode ? EscapeURL(query) : query;
}

} // namespace QMLib
