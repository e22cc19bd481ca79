/*
 * Shows a value as the filled share of a mask picture, held between 0 and 1; a maximum of 0 leaves
 * the picture unchanged.
 */
#include "board/turn/hud/GaugeController.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(GaugeController, Component) {
    FIELD(m_GageMaskImage);
}

void GaugeController::DispDataUpdate(int nowValue) {
    // Cast before dividing: 50 of 200 gives 0.25, not 0.
    if (m_MaxValue != 0) SettingGageDisplay(static_cast<float>(nowValue) / static_cast<float>(m_MaxValue));
}

void GaugeController::DispDataUpdate(float fraction) {
    if (m_MaxValue != 0) SettingGageDisplay(fraction);
}

void GaugeController::SettingGageDisplay(float value) {
    m_GageMaskImage->fill = Clamp01(value);
}
