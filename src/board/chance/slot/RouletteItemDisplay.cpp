#include "board/chance/slot/RouletteItemDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(RouletteItemDisplay, Component) {
    FIELD(m_ValueText);
    FIELD(m_PlusColor);
    FIELD(m_MinusColor);
}

void RouletteItemDisplay::Setup(const MasterData::MasterRouletteData::ReelElemData& element) {
    const bool isLoss = element.Value < 0;
    m_ValueText->SetText((isLoss ? "" : "+") + std::to_string(element.Value));
    m_ValueText->color = isLoss ? m_MinusColor : m_PlusColor;
}
