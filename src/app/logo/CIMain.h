#pragma once

#include "app/steps/StepMainBase.h"

/// Drives the first scene: it shows the logo once, and loads the title.
class CIMain : public StepMainBase<CIMain> {
public:
    enum STEPMAIN { LOOP = -1, INIT, FADEIN, MAIN, FADEOUT, DESTORY };

protected:
    Ref<StepSubBase> CreateStep(int step) override;
};
