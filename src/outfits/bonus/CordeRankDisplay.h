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

    std::vector<Ref<QMLib::ImageSelector>> m_IconList;
};
