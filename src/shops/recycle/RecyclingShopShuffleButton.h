#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class MultiButton;
class MultiImageSelector;

/// The button that draws a new lineup: its price, "free", or "no more".
class RecyclingShopShuffleButton : public Component {
public:
    struct SetupParameter {
        int ExpendId = 0; ///< The currency's item id.
        int ExpendAmount = 0;
        int RestNum = 0;
    };

    void Setup(const SetupParameter& param);

private:
    DESCRIBED;

    Ref<MultiImageSelector> m_NeedResourceIcon;
    Ref<Text> m_NeedResourceAmountText;
    Ref<Object> m_FreeText;
    Ref<Object> m_EndText;
    Ref<MultiButton> m_Button;
};
