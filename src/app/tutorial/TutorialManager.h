#pragma once

#include "data/defs/TutorialDefs.h"
#include "foundation/SingletonComponent.h"

/// Plays the steps of the tutorial.
class TutorialManager : public App::SingletonComponent<TutorialManager> {
public:
    int NowPrevTutorialNumber() const;
    void Initialize();
    Routine CheckOptionOnTutorialClose(TutorialDefs::Option option);
    bool IsNowEnableTutorial() const;
    bool CheckTapTutorial(TutorialDefs::TapTiming timing) const;
    bool CheckAndPlayTutorial(TutorialDefs::TimingType timing, bool isPushTask);
    bool CheckTapAndStopTutorial(TutorialDefs::TapTiming timing);
    bool IsNowPlayTutorial() const;
};
