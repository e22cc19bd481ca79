#pragma once

#include "ui/screens/MenuBehaviour.h"

/// The screen of a visit to another player's map. The board scene builds the map; this screen explains a first visit
/// and counts every visit for the missions.
class OtherUserMapBehaviour : public MenuBehaviour {
public:
    void Open() override;
};
