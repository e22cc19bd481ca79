#pragma once

#include "data/master/records/MasterCordeData.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// The facts of one outfit part: its points, its series, its bonuses and its description.
class CordeDetailDataDisplay : public Component {
public:
    /// A part that the table lacks changes nothing.
    void Setup(int partId);

private:
    DESCRIBED;

    void SetEventBonusText(const MasterData::MasterCordeData& part);
    /// Every line left empty reads "なし".
    void SetNoneText();

    Ref<Text> m_CordePointText;
    Ref<Text> m_SeriesText;
    Ref<Text> m_SeriesBonusText;
    Ref<Text> m_EventBonusText;
    Ref<Text> m_DescriptionText;
};
