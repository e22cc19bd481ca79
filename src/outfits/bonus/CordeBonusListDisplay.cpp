/*
 * Fills the bonus panel from what a preview has on. UpdateDisplay writes every text anew, so
 * nothing of the previous outfit remains, and leaves the icons to the rank display.
 */
#include "outfits/bonus/CordeBonusListDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeUtility.h"
#include "outfits/bonus/CordeRankDisplay.h"

DESCRIBE(CordeBonusListDisplay, Component) {
    FIELD(m_RankDisplay);
    FIELD(m_CordePointText);
    FIELD(m_EventBonusText);
    FIELD(m_SeriesText);
    FIELD(m_SeriesBonusText);
}

void CordeBonusListDisplay::UpdateDisplay(const CordeAvatarPreview& preview) {
    using CordeUtility::OrNone;
    const int points = preview.GetTotalCordePoint();
    const auto* series = Master().GetMasterCordeSerieseData(preview.GetSeriseId());
    m_CordePointText->SetText(std::to_string(points));
    m_RankDisplay->Setup(points);
    m_SeriesText->SetText(OrNone(series ? Master().GetText(TextCategory::CordeSeries, series->NameId) : ""));
    // The name falls back to the word for none, but the bonus goes through a virtual method, so
    // that the full panel can word this case differently from the compact one.
    m_SeriesBonusText->SetText(series ? Master().GetText(TextCategory::CordeBonus, series->SeriesBonusId)
                                      : SeriesBonusWithoutSeries());
    m_EventBonusText->SetText(OrNone(CordeAvatarPreview::GetEventBonusText(preview.GetEventBonusCorde())));
}
