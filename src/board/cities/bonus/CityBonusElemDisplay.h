#pragma once

#include "board/cities/bonus/PayOffData.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class MultiImageSelector;

/// One reward of a bonus row: its picture, name and amount.
class CityBonusElemDisplay : public Component {
public:
    /// With a `multipleBonus` above 1 the amount is red.
    void Setup(const PayOffData& item, int multipleBonus);

private:
    DESCRIBED;

    Ref<Text> m_NameText;
    Ref<Text> m_ValueText;
    Ref<MultiImageSelector> m_ImageSelector;
};
