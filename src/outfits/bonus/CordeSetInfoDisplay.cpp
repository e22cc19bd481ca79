/*
 * Extends the compact bonus panel with the bonuses of the rank and the distance to the next one.
 * UpdateDisplay lets the base class write its texts first, then reads the point range and builds
 * one line for each kind of bonus that has a level.
 */
#include "outfits/bonus/CordeSetInfoDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterCordeDressPointData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeUtility.h"

DESCRIBE(CordeSetInfoDisplay, CordeBonusListDisplay) {
    FIELD(m_NormalBonusText);
    FIELD(m_NeedExpText);
}

using namespace MasterTextHomeDefine;

namespace {

// Indexed by the bonus kind, so the order here must match that of the kinds.
constexpr std::array KindTexts = {CORDE_NORMAL_BONUS_BLUE_RED,  CORDE_NORMAL_BONUS_LUCKY,
                                  CORDE_NORMAL_BONUS_ROSAMEL,   CORDE_NORMAL_BONUS_DECO,
                                  CORDE_NORMAL_BONUS_GOAL_COIN, CORDE_NORMAL_BONUS_GOAL_CRYSTAL};
constexpr std::array LevelTexts = {CORDE_NORMAL_BONUS_UP1, CORDE_NORMAL_BONUS_UP2, CORDE_NORMAL_BONUS_UP3};

} // namespace

void CordeSetInfoDisplay::UpdateDisplay(const CordeAvatarPreview& preview) {
    CordeBonusListDisplay::UpdateDisplay(preview);
    // Cleared before the lookup, so that points without a range do not leave the texts of an
    // earlier outfit.
    m_NormalBonusText->SetText("");
    m_NeedExpText->SetText("");
    const int points = preview.GetTotalCordePoint();
    const auto* range = Master().GetMasterCordeDressPointRangeData(points);
    if (!range) return;

    std::string lines;
    for (int kind = 0; kind < AvatarDefs::NormalBonusParameterNum; ++kind) {
        const std::string line = GetNormalBonusText(kind, range->CorrectTextId[kind]);
        if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
    }
    m_NormalBonusText->SetText(lines);
    // Relies on the next rank having the next id. With a border of 500 and 420 points the text is
    // "80"; after the last record it is empty.
    const auto* next = Master().GetMasterCordeDressPointData(range->Id + 1);
    m_NeedExpText->SetText(next ? std::to_string(next->BorderValue - points) : "");
}

std::string CordeSetInfoDisplay::SeriesBonusWithoutSeries() const {
    return CordeUtility::OrNone("");
}

std::string CordeSetInfoDisplay::GetNormalBonusText(int kind, int level) {
    // Levels count from 1 and the array from 0, so level 3 reads the last entry. Anything outside
    // yields an empty text, which the caller drops without a blank line.
    if (kind < 0 || kind >= std::ssize(KindTexts) || level < 1 || level > std::ssize(LevelTexts)) return {};
    return Format(Master().GetText(TextCategory::Home, KindTexts[kind], false), HomeText(LevelTexts[level - 1]));
}
