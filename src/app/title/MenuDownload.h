#pragma once

#include "ui/screens/MenuBehaviour.h"

/// A notice that data is being fetched, which gives way to the title screen after about two seconds.
class MenuDownload : public MenuBehaviour {
public:
    void Begin() override;
    void OnUpdate() override;

private:
    int m_ElapsedUpdates = 0;
};
