#pragma once

#include "foundation/Engine.h"

/// The harvest balloon of a placed decoration.
class DecoInfo : public Component {
public:
    void Harvest(bool showCaution, bool send, bool playSound);
};
