#include "outfits/AvatarCordeSelector.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(AvatarCordeSelector, Component) {}

OutfitParts AvatarCordeSelector::nowSetparts() const {
    NotBuilt("AvatarCordeSelector::nowSetparts");
    return {};
}

void AvatarCordeSelector::CustomSelector(const AvatarCustomParam&) {
    NotBuilt("AvatarCordeSelector::CustomSelector");
}

Vec3 AvatarCordeSelector::overheadPosition() const {
    NotBuilt("AvatarCordeSelector::overheadPosition");
    return GetObject().WorldPosition();
}

void AvatarCordeSelector::Initialize(const OutfitParts&, const OutfitParts&) {
    NotBuilt("AvatarCordeSelector::Initialize");
}

void AvatarCordeSelector::DirectionSet(bool, bool) {
    NotBuilt("AvatarCordeSelector::DirectionSet");
}
