#pragma once

#include "foundation/Engine.h"

/// One step of a scene's driver. A step is written as the routine Run, which is advanced once a frame and gives the
/// number of the step that follows.
class StepSubBase : public Component {
public:
    /// Stay in this step.
    static constexpr int RETURN_LOOP = -1;

    virtual void Init();
    /// RETURN_LOOP, or the driver's next step.
    virtual int SubStep();

    /// The step's own place within its work, named by the step's STEPSUB values. Init puts it back to 0.
    void SetSubStep(int subStep) { m_StepSub = subStep; }
    int GetSubStep() const { return m_StepSub; }

protected:
    /// After giving RETURN_LOOP the step stays for good, until its scene ends.
    virtual RoutineOf<int> Run() { co_return RETURN_LOOP; }

private:
    Routine RunToEnd();

    SteppedRoutine m_Work;
    int m_Next = RETURN_LOOP;
    int m_StepSub = 0;
};

/// A step that has no work, and hands over to step `Next` in its second frame.
template <int Next>
class PassThroughStep : public StepSubBase {
protected:
    RoutineOf<int> Run() override {
        co_await NextFrame();
        co_return Next;
    }
};
