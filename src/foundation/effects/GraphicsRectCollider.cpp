#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"

/// A rectangle that takes touches and draws nothing.
class GraphicsRectCollider : public engine::Graphic {
public:
    void Draw(const engine::PaintState&) override {}
};

DESCRIBE(GraphicsRectCollider, engine::Graphic) {}
