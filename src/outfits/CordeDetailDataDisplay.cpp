/*
 * Fills the text lines for one outfit part from the master tables and replaces the empty ones with
 * a placeholder. Setup writes every line first and calls SetNoneText last, since that step reads
 * the labels back.
 */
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

void CordeDetailDataDisplay::Setup(int partId) {
    const auto* part = Master().GetMasterCordeData(partId);
    if (!part) return;
    // A part may have no series record; both series lines are then set to empty strings, which
    // also clears what an earlier part left there.
    const auto* series = Master().GetMasterCordeSerieseData(part->SeriesId);
    m_CordePointText->SetText(std::to_string(part->DressingPoint));
    m_SeriesText->SetText(series ? Master().GetText(TextCategory::CordeSeries, part->SeriesId) : "");
    m_SeriesBonusText->SetText(series ? Master().GetText(TextCategory::CordeBonus, series->SeriesBonusId) : "");
    m_DescriptionText->SetText(Master().GetText(TextCategory::CordeDescription, part->DescriptionId));
    SetEventBonusText(*part);
    SetNoneText();
}

/// Empty unless the part's event is running.
void CordeDetailDataDisplay::SetEventBonusText(const MasterData::MasterCordeData& part) {
    // An outfit holding just this part lets GetEventBonusCorde apply the same event check as for a
    // whole outfit, and the preview's text builder words the result.
    UserAvatarWearSetData outfit;
    outfit.SetPartsList(std::array{part.Id});
    m_EventBonusText->SetText(CordeAvatarPreview::GetEventBonusText(outfit.GetEventBonusCorde()));
}

void CordeDetailDataDisplay::SetNoneText() {
    for (const Ref<Text>& text :
         {m_CordePointText, m_SeriesText, m_SeriesBonusText, m_EventBonusText, m_DescriptionText}) {
        text->SetText(CordeUtility::OrNone(text->GetText()));
    }
}
