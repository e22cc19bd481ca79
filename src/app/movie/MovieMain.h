#pragma once

#include "app/steps/StepMainBase.h"

/// Drives the opening movie's scene: it plays the movie, notes that it was seen, and goes on to the board.
class MovieMain : public StepMainBase<MovieMain> {
public:
    enum STEPMAIN { LOOP = -1, INIT, MAIN, FADEOUT, DESTORY };

protected:
    Ref<StepSubBase> CreateStep(int step) override;
};
