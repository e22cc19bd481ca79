/*
 * Shows a decoration's figures before and after strengthening. LevelAfter also serves the window
 * that carries out the strengthening, so the preview and the request agree on the level.
 */
#include "deco/menus/DecoPartsStrengthenBeforeAfter.h"

#include "data/master/records/MasterDecopartsData.h"
#include "deco/DecoPartsUtility.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(DecoPartsStrengthenBeforeAfter, Component) {
    FIELD(m_BeforeDecoParam);
    FIELD(m_AfterDecoParam);
}

namespace {

constexpr const char* NoFigure = "--";

} // namespace

int DecoPartsStrengthenBeforeAfter::LevelAfter(const UserDecopartsData& base, const UserDecopartsData& material) {
    const auto* master = base.MasterData();
    const int sum = base.Level + material.Level;
    // Levels add up and stop at the maximum: 3 and 4 give 7, or 5 where the maximum is 5. Without
    // a record the sum is not capped.
    return master ? std::min(sum, master->MaxLevel) : sum;
}

void DecoPartsStrengthenBeforeAfter::Setup(const UserDecopartsData& base, const UserDecopartsData* material) {
    m_BeforeDecoParam.Show(base.MasterData(), base.Level);
    if (!material) {
        // With no material chosen, the second column shows dashes.
        m_AfterDecoParam.Show(nullptr, 0);
        return;
    }
    // The material's record serves for the result because it is another copy of the same
    // decoration.
    m_AfterDecoParam.Show(material->MasterData(), LevelAfter(base, *material));
}

void DecoPartsStrengthenBeforeAfter::DecoPartsParameter::Show(const MasterData::MasterDecopartsData* data,
                                                              int level) const {
    if (!data) {
        for (const Ref<Text>& text : {LevelText, HappyPointText, HarvestIntervalText, HarvestMaxText}) {
            text->SetText(NoFigure);
        }
        return;
    }
    // The highest level reads MAX instead of a number.
    LevelText->SetText(level < data->MaxLevel ? "Lv" + std::to_string(level) : "MAX");
    HappyPointText->SetText(std::to_string(DecoPartsUtility::GetHappyPointValue(data, level)));
    HarvestIntervalText->SetText(DecoPartsUtility::GetHervetSpeedText(data, level));
    HarvestMaxText->SetText(std::to_string(DecoPartsUtility::GetHarvetMaxValue(data, level)));
}
