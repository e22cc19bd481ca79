#include "ui/screens/ContentErrorDialog.h"

#include "data/master/MasterDataManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuSceneTrans.h"
#include "ui/screens/MenuSysManager.h"

namespace {

constexpr int ContentErrorTextId = 700007;

/// Several reads may fail together, and are reported once.
struct ContentErrorReport {
    RoutineHandle running;
};

void ReturnToTitle() {
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    SystemFade().FadeOutAction(0, [] { MenuSceneTrans::GotoTitle(); });
    MenuSysManager::Instance()->SetTouchEnable(false);
}

Routine Report() {
    // Between two scenes there is no dialog stack, so the message waits for the title's.
    const bool tellsAtTitle = !MenuDialogManager::isExist();
    if (tellsAtTitle) {
        ReturnToTitle();
        co_await Until([] { return MenuDialogManager::isExist(); });
    }
    co_await ShowMessage("", Master().GetText(TextCategory::Global, ContentErrorTextId));
    if (!tellsAtTitle) ReturnToTitle();
}

} // namespace

void ShowContentErrorDialog() {
    RoutineHandle& report = Local<ContentErrorReport>().running;
    if (MenuSysManager::isExist() && !report.IsRunning()) report = MenuSysManager::Instance()->StartRoutine(Report());
}
