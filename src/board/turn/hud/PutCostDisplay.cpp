/*
 * Writes a cost and an icon, and colours the cost by the player's apples at that moment.
 */
#include "board/turn/hud/PutCostDisplay.h"

#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(PutCostDisplay, Component) {
    FIELD(m_CostText);
    FIELD(m_IconSprite);
}

namespace {
constexpr Color ShortageRed{1, 0, 0, 1};
}

void PutCostDisplay::SetPutCost(int value) {
    // After costs of 5, -1 and 8 the cost before is still 5.
    if (m_PutCost >= 0) m_BeforePutCost = m_PutCost;
    m_PutCost = value;
    m_CostText->SetText(std::to_string(value));
    // Apples equal to the cost are enough.
    m_CostText->color = MyProfile().m_Apple < value ? ShortageRed : Color::White();
}

void PutCostDisplay::SetIcon(AssetPtr<Sprite> sprite) {
    m_IconSprite->sprite = std::move(sprite);
}
