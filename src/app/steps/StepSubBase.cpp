/*
 * Steps the Run routine from SubStep, which gives RETURN_LOOP until Run returns its result.
 */
#include "app/steps/StepSubBase.h"

void StepSubBase::Init() {
    m_Next = RETURN_LOOP;
    m_StepSub = 0;
    m_Work = SteppedRoutine(RunToEnd());
}

int StepSubBase::SubStep() {
    if (!m_Work.IsDone()) m_Work.Step();
    return m_Next;
}

Routine StepSubBase::RunToEnd() {
    m_Next = co_await Run();
}
