#pragma once

#include "app/steps/StepMainBase.h"

/// Drives the title scene until its screen takes over: sounds, the user's data and the built-in tables.
class TitleMain : public StepMainBase<TitleMain> {
public:
    enum STEPMAIN { LOOP = -1, INIT, FADEIN, MAIN, FADEOUT, DESTORY };

protected:
    void OnAwake() override;
    Ref<StepSubBase> CreateStep(int step) override;
};
