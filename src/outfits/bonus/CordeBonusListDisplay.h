#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class CordeAvatarPreview;
class CordeRankDisplay;

/// The points, the rank, the series and the event bonus of what a preview has on.
class CordeBonusListDisplay : public Component {
public:
    virtual void UpdateDisplay(const CordeAvatarPreview& preview);

protected:
    /// What the series bonus reads while no series is complete: the compact panel leaves it empty.
    virtual std::string SeriesBonusWithoutSeries() const { return {}; }

private:
    DESCRIBED;

    Ref<CordeRankDisplay> m_RankDisplay;
    Ref<Text> m_CordePointText;
    Ref<Text> m_EventBonusText;
    Ref<Text> m_SeriesText;
    Ref<Text> m_SeriesBonusText;
};
