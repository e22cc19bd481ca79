/*
 * Gives the screen tests a running host that rests on the title screen, and shortcuts to the
 * managers they drive. The order in SetUp matters, as each step uses what the one before it made.
 */
#pragma once

#include "data/master/MasterDataManager.h"
#include "engine/scene/Template.h"
#include "tests/support/Journey.h"
#include "tests/support/MasterData.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

/// A test in a bare scene with both managers, under the real system canvas.
class ScreensTest : public Journey {
protected:
    void SetUp() override {
        StartHost();
        LoadBuiltMasterData();
        // Must precede the scene load, which would otherwise take the master data with it.
        Master().GetObject().KeepAcrossScenes();
        InstantiateTemplate("MenuSysManager");
        World::Current().LoadScene("ScreensTestScene");
        Step(2);
        Screens().Initizalize();
        // A zero length clears the fade at once.
        SystemFade().FadeIn(0);
        WaitForScreen(MenuId::Title);
    }

    void WaitForScreen(MenuId id) {
        WaitUntil(EnumName(id), [id] { return Screens().IsBegin() && Screens().GetCurrentMenuId() == id; });
    }

    static MenuManager& Screens() { return *MenuManager::Instance(); }
    static MenuDialogManager& Stack() { return *MenuDialogManager::Instance(); }
    static MenuSysManager& System() { return *MenuSysManager::Instance(); }
};
