#pragma once

#include "data/user/UserAvatarWearSetData.h"
#include "foundation/Engine.h"

/// Dresses an avatar from outfit parts.
class AvatarCordeSelector : public Component {
public:
    struct AvatarCustomParam {
        OutfitParts id{};
    };

    OutfitParts nowSetparts() const;
    void CustomSelector(const AvatarCustomParam& param);
    Vec3 overheadPosition() const;
    void Initialize(const OutfitParts& now, const OutfitParts& defaults);
    void DirectionSet(bool flip, bool force);
};
