#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

/// Shows the apples that placing a decoration costs, in red when the player has too few.
class PutCostDisplay : public Component {
public:
    int PutCost() const { return m_PutCost; }
    /// A negative cost stands for none, and never becomes the cost before.
    void SetPutCost(int value);
    int BeforePutCost() const { return m_BeforePutCost; }
    void SetIcon(AssetPtr<Sprite> sprite);

private:
    DESCRIBED;

    Ref<Text> m_CostText;
    Ref<Image> m_IconSprite;
    int m_PutCost = 0;
    int m_BeforePutCost = 0;
};
