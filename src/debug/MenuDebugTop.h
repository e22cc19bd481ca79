#pragma once

#include "debug/MenuDebugBase.h"

/// The debug screen: one test button, which goes to the home screen, and one text.
class MenuDebugTop : public MenuDebugBase {
public:
    void Open() override;
    void Begin() override {}
    void Close() override {}
    void End() override { DeleteAll(); }
    void OnUpdate() override {}

    void OnPushTest();

private:
    DESCRIBED;
};
