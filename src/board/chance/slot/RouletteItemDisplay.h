#pragma once

#include "data/master/records/MasterRouletteData.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// One cell of a reel: a signed amount of coins.
class RouletteItemDisplay : public Component {
public:
    void Setup(const MasterData::MasterRouletteData::ReelElemData& element);

private:
    DESCRIBED;

    Ref<Text> m_ValueText;
    Color m_PlusColor{0, 1, 0, 1};
    Color m_MinusColor{1, 0, 0, 1};
};
