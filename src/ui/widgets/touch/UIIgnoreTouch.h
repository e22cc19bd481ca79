#pragma once

#include "engine/ui/events/HitTest.h"

/// Lets touches pass through its object for as long as it is switched on.
class UIIgnoreTouch : public engine::Component, public engine::IHitFilter {
public:
    bool AcceptsHit(engine::Vec2) const override { return !IsEnabled(); }
};
