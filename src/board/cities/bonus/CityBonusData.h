#pragma once

#include "board/cities/bonus/CityBonusElemDisplay.h"

/// A titled row of rewards. One without any is hidden.
class CityBonusData : public Component {
public:
    /// Takes as many of the items as the row has slots.
    void Setup(const std::string& title, std::vector<PayOffData> items, int multipleBonus = 0);
    void Clear() { Setup({}, {}); }
    const std::vector<PayOffData>& Items() const { return m_Items; }

private:
    DESCRIBED;

    Ref<Text> Name;
    std::vector<Ref<CityBonusElemDisplay>> BonusElements;
    std::vector<PayOffData> m_Items;
};
