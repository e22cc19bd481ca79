#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
} // namespace engine

/// Fills a bar in proportion to a value. With a maximum of 0 it stays as it is.
class GaugeController : public Component {
public:
    void Initialize(int maxValue) { m_MaxValue = maxValue; }
    void DispDataUpdate(int nowValue);
    void DispDataUpdate(float fraction);
    void SettingGageDisplay(float value);

private:
    DESCRIBED;

    Ref<Image> m_GageMaskImage;
    int m_MaxValue = 1;
};
