#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

class MultiImageSelector;

/// The line with a player's name, the event's point icon and points, the present and the previous rank and the arrow
/// between them. Each part is optional.
class LimitedEventUserInfoDisplay : public Component {
public:
    static constexpr auto InvallidRankText = "----------";
    static constexpr int EventPointMax = 999'999'999;

    struct SetupParameter {
        int EventId = 0;
        std::string Name;
        int NowEventPoint = 0;
        int NowRankingRank = 0;
        int BeforeRankingRank = 0;
    };

    void Setup(const SetupParameter& p);
    void SetEventPointVisible(bool isVisible);
    void RankUpDownIconSetting(const SetupParameter& p);

    /// The rank in the rank format, or the placeholder for none.
    static std::string RankText(int rank);

private:
    DESCRIBED;

    Ref<Text> m_UserNameText;
    Ref<Object> m_EventPointRoot;
    Ref<MultiImageSelector> m_EventPointIcon;
    Ref<Text> m_EventPointText;
    Ref<Text> m_NowRankingRankText;
    Ref<Text> m_BeforeRankingRankText;
    Ref<MultiImageSelector> m_RankUpDonwIcon;
};
