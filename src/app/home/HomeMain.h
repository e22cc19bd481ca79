#pragma once

#include "app/steps/StepMainBase.h"

/// Drives the home scene, which it only uncovers.
class HomeMain : public StepMainBase<HomeMain> {
public:
    enum STEPMAIN { LOOP = -1, INIT, FADEIN, MAIN };

protected:
    Ref<StepSubBase> CreateStep(int step) override;
};
