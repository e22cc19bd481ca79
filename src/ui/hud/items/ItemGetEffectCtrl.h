#pragma once

#include "foundation/Engine.h"
#include "ui/hud/items/ItemGain.h"

namespace engine {
class Animator;
class Text;
} // namespace engine
namespace MasterData {
struct MasterLuckeyEventData;
}
namespace QMLib {
class ImageSelector;
}

/// Draws the gift of a lucky card, shows it over the player without a dialog, and books it.
class ItemGetEffectCtrl : public Component {
public:
    using Card = MasterData::MasterLuckeyEventData;

    void Initialize();
    Routine Play(const Card* data);

private:
    DESCRIBED;

    Routine MoveEffect();
    Routine GetEffect(const Card* data);
    void Setup(const Card& data);
    void SetItemValue();

    Ref<Object> m_Root;
    Ref<Animator> m_Animator;
    Ref<QMLib::ImageSelector> m_IconSelecter;
    Ref<Text> m_ValueText;
    ItemGain m_Gain;
};
