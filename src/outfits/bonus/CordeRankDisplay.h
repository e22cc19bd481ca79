#pragma once

#include "foundation/Engine.h"

namespace QMLib {
class ImageSelector;
} // namespace QMLib

/// The dress rank as a row of icons that are worth 10, 5 and 1.
class CordeRankDisplay : public Component {
public:
    void Setup(int points);

private:
    DESCRIBED;

    // The sprites of the icons worth 1, 5 and 10.
    std::string OneRankIconName = "Icon_corderank01";
    std::string FiveRankIconName = "Icon_corderank02";
    std::string TenRankIconName = "Icon_corderank03";
    std::vector<Ref<QMLib::ImageSelector>> m_IconList;
};
