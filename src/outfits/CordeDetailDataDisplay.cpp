#include "outfits/CordeDetailDataDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeUtility.h"

DESCRIBE(CordeDetailDataDisplay, Component) {
    FIELD(m_CordePointText);
    FIELD(m_SeriesText);
    FIELD(m_SeriesBonusText);
    FIELD(m_EventBonusText);
    FIELD(m_DescriptionText);
}

using CordeUtility::OrNone;

namespace {

/// Empty unless the part's event is running.
std::string EventBonusText(const MasterData::MasterCordeData& part) {
    UserAvatarWearSetData outfit;
    outfit.SetPartsList(std::array{part.Id});
    return CordeAvatarPreview::GetEventBonusText(outfit.GetEventBonusCorde());
}

} // namespace

void CordeDetailDataDisplay::Setup(int partId) {
    const auto* part = Master().GetMasterCordeData(partId);
    if (!part) return;
    const auto* series = Master().GetMasterCordeSerieseData(part->SeriesId);
    m_CordePointText->SetText(std::to_string(part->DressingPoint));
    m_SeriesText->SetText(OrNone(series ? Master().GetText(TextCategory::CordeSeries, part->SeriesId) : ""));
    m_SeriesBonusText->SetText(OrNone(series ? Master().GetText(TextCategory::CordeBonus, series->SeriesBonusId) : ""));
    m_EventBonusText->SetText(OrNone(EventBonusText(*part)));
    m_DescriptionText->SetText(OrNone(Master().GetText(TextCategory::CordeDescription, part->DescriptionId)));
}
