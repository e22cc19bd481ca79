#pragma once

#include "foundation/SingletonComponent.h"

/// Makes the managers that last for the whole run, and the system canvas. It sits in the first scene.
class Startup : public App::SingletonComponent<Startup> {
protected:
    void OnAwake() override;

private:
    DESCRIBED;

    Ref<Object> m_MenuSysManagerTemplate;
};
