#pragma once

#include "foundation/Engine.h"

/// Puts parts of a window out of sight while a character talks over it, such as a shopkeeper who stands where the
/// speaker comes in.
class HiddenWhileTalking : public Component {
public:
    void LateUpdate() override;

private:
    DESCRIBED;

    std::vector<Ref<Object>> m_Targets;
};
