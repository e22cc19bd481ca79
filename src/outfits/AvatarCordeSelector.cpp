#include "outfits/AvatarCordeSelector.h"

#include "foundation/NotBuilt.h"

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
