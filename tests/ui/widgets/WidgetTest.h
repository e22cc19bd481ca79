/*
 * Gives each widget test a headless host, a temporary folder and the sample window, already one
 * frame old. Parts are found by name, and a single simulated finger acts on them: Press puts it on
 * a part, Slide moves it on from where it is, and Release lifts it there. Each of the three steps
 * a frame, which counts towards any time a test measures.
 */
#pragma once

#include "engine/host/HeadlessHost.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "foundation/Engine.h"
#include "tests/support/BuiltContent.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A test with the sample window of the widgets on the screen.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() {
        Service<AssetLibrary>().OpenAllPacks();
        window = InstantiateTemplate("WidgetSample");
        host.Step();
    }

    Ref<Object> Part(std::string_view id) const { return window->FindDescendant(id); }

    void Tap(std::string_view id) { host.Tap(CentreOf(id)); }

    void Press(std::string_view id) {
        m_Finger = CentreOf(id);
        host.GetInput().Press(0, m_Finger);
        host.Step();
    }

    void Slide(Vec2 distance) {
        host.GetInput().Move(0, m_Finger += distance);
        host.Step();
    }

    void Release() {
        host.GetInput().Release(0, m_Finger);
        host.Step();
    }

    // The folder is declared before the host, which takes its path, and so also outlives it.
    TemporaryFolder folder;
    HeadlessHost host{{.folders = Folders::Below(folder.Path()), .content = BuiltContentFolder()}};
    Ref<Object> window;

private:
    Vec2 CentreOf(std::string_view id) const {
        // The middle of the corners is used, not the origin, so the pivot does not matter. The
        // part has to exist.
        const RectTransform& rect = RectTransform::Of(*Part(id));
        return LocalToScreen(*Part(id), (rect.LowerLeft() + rect.UpperRight()) / 2.0f);
    }

    Vec2 m_Finger{0};
};
