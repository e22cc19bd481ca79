/*
 * Shows a reel element as a signed, coloured number, and keeps a copy that the reel reads its
 * result from.
 */
#include "board/chance/slot/RouletteItemDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(RouletteItemDisplay, Component) {
    FIELD(m_ValueText);
    FIELD(m_PlusColor);
    FIELD(m_MinusColor);
}

void RouletteItemDisplay::Setup(const MasterData::MasterRouletteData::ReelElemData* element) {
    m_ReelElemData = element ? *element : MasterData::MasterRouletteData::ReelElemData{};
    const int value = m_ReelElemData.Value;
    const bool isLoss = value < 0;
    // Zero counts as a gain and shows as "+0"; a negative number brings its own sign.
    m_ValueText->SetText((isLoss ? "" : "+") + std::to_string(value));
    m_ValueText->color = isLoss ? m_MinusColor : m_PlusColor;
}
