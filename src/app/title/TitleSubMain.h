#pragma once

#include "app/title/TitleMain.h"

/// The step in which the title rests while its screen runs the game's start.
class TitleSubMain : public StepSubBase {
public:
    void OnPushGameStart() { m_IsLeaving = true; }
    int SubStep() override { return m_IsLeaving ? TitleMain::FADEOUT : TitleMain::LOOP; }

private:
    bool m_IsLeaving = false;
};
