#pragma once

#include "data/defs/GameDefs.h"
#include "ui/widgets/ImageSelector.h"

/// Shows a reward's picture on the image of its object, and switches the image off for a type that has none.
class MissionItemIcon : public QMLib::ImageSelector {
public:
    void ChangeImageFormType(GameDefs::RewardItemType type, int id);
    void ChangeImageFromCommon(const std::string& name);
};
