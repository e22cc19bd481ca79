#pragma once

#include "app/steps/StepMainBase.h"

/// Drives the gacha scene: it makes the screens, loads the sounds and the tables, and then holds while the screen
/// plays.
class GachaMain : public StepMainBase<GachaMain> {
public:
    enum STEPMAIN { LOOP = -1, INIT, FADEIN, MAIN, FADEOUT, DESTROY };

    bool IsLoadedGachaMainResourses() const { return m_IsLoadedResourses; }
    void OnLoadResoursesFinish() { m_IsLoadedResourses = true; }
    /// Lets the main step hand over to the fade-out, which returns to the board.
    void OnEndGachaScene() { m_IsEnding = true; }
    bool IsEnding() const { return m_IsEnding; }

protected:
    Ref<StepSubBase> CreateStep(int step) override;

private:
    bool m_IsLoadedResourses = false;
    bool m_IsEnding = false;
};
