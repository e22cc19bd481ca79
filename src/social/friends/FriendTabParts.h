#pragma once

#include "engine/ui/graphics/Text.h"
#include "foundation/Engine.h"
#include "social/FriendCalls.h"

/// The counts of the friend tab: the wishes left today, and the friends with their limit.
class FriendTabParts : public Component {
public:
    void Setup(const NWFriendTabListGet::Result& answer);
    void UpdateWishNum(int left);
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }

private:
    DESCRIBED;

    Ref<Text> CanGreedNumText;
    Ref<Text> FriendNumText;
};
