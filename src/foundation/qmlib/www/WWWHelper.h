#pragma once

#include "foundation/qmlib/www/WWWUploadTasks.h"

namespace engine {
class Pack;
} // namespace engine

namespace QMLib {

/// Runs requests to one address, and reports through callbacks. It must outlive its routines.
class WWWHelper : private IWWWTaskListener {
public:
    explicit WWWHelper(std::string address) : url(std::move(address)) {}

    /// A POST of the form, or without one a GET.
    Routine Resume(std::optional<FormFields> form, WWWTask::Handler completionHandler = {});
    /// The pack is open only during onLoaded; what was loaded from it lives on.
    Routine LoadAssetBundle(uint32_t version, WWWTask::Handler completionHandler = {});

    /// With `encode`, the text is escaped as a whole.
    static std::string MakeQuery(const FormFields& dictionary, bool encode);

    Event<> onTimeout;
    Event<float> onProgressChanged;
    Event<WWWTask&> onComplete;
    Event<Pack&> onLoaded;
    float timeoutSeconds = WWWTask::defaultTimeoutSeconds;
    std::string url;

private:
    Routine Run(WWWTask* task, WWWTask::Handler completionHandler);

    void OnComplete(WWWTask& task) override { onComplete(task); }
    void OnTimeout(WWWTask&) override { onTimeout(); }
    void OnProgressChange(WWWTask& task) override { onProgressChanged(task.progress()); }
};

} // namespace QMLib
