#pragma once

#include "foundation/Engine.h"

/// Lets only the touch through that the tutorial asks for.
class TutorialTapMaskManager : public Component {
public:
    bool IsDead() const;
    void SetActiveMask(bool isActive);
    void SetActive(bool isActive);
    void DisableTapAll();
};
