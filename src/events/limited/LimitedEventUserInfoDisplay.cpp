/*
 * Fills one line of a player's event standing. Setup writes the texts and the point icon from one
 * parameter struct, sends both ranks through RankText and ends with RankUpDownIconSetting, which
 * hides the arrow or picks its direction. Each part is tested for null, so a layout may leave some
 * out.
 */
#include "events/limited/LimitedEventUserInfoDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "events/limited/LimitedEventCalls.h"
#include "ui/hud/MultiImageSelector.h"

DESCRIBE(LimitedEventUserInfoDisplay, Component) {
    OPTIONAL_FIELD(m_UserNameText);
    OPTIONAL_FIELD(m_EventPointRoot);
    OPTIONAL_FIELD(m_EventPointIcon);
    OPTIONAL_FIELD(m_EventPointText);
    OPTIONAL_FIELD(m_NowRankingRankText);
    OPTIONAL_FIELD(m_BeforeRankingRankText);
    OPTIONAL_FIELD(m_RankUpDonwIcon);
}

// A rank below 1 means none: 0 puts InvallidRankText into the format, 12 puts in the number.
std::string LimitedEventUserInfoDisplay::RankText(int rank) {
    const std::string format = HomeText(MasterTextHomeDefine::LIMITED_EVENT_TOP_TEXT_RANKING_FORMAT);
    return rank < 1 ? Format(format, InvallidRankText) : Format(format, rank);
}

void LimitedEventUserInfoDisplay::Setup(const SetupParameter& p) {
    // A player's name is shown as written, never as markup.
    if (m_UserNameText) m_UserNameText->SetPlainText(p.Name);
    if (m_EventPointIcon) m_EventPointIcon->Apply(LimitedEventUtility::GetEventIconImageName(p.EventId));
    // The cap applies to the text alone: 1,200,000,000 points read 999999999.
    if (m_EventPointText) m_EventPointText->SetText(std::to_string(std::min(p.NowEventPoint, EventPointMax)));
    if (m_NowRankingRankText) m_NowRankingRankText->SetText(RankText(p.NowRankingRank));
    if (m_BeforeRankingRankText) m_BeforeRankingRankText->SetText(RankText(p.BeforeRankingRank));
    RankUpDownIconSetting(p);
}

void LimitedEventUserInfoDisplay::SetEventPointVisible(bool isVisible) {
    if (m_EventPointRoot) m_EventPointRoot->SetActive(isVisible);
}

void LimitedEventUserInfoDisplay::RankUpDownIconSetting(const SetupParameter& p) {
    if (!m_RankUpDonwIcon) return;
    const bool isSame = p.NowRankingRank == p.BeforeRankingRank;
    m_RankUpDonwIcon->GetObject().SetActive(!isSame);
    if (isSame) return;
    // A smaller number is the better rank: 3 to 8 shows Arrow_down, 8 to 3 Arrow_up. A previous
    // rank of 0 cannot count as a fall, so 0 to 8 shows Arrow_up.
    const bool isDown = p.BeforeRankingRank > 0 && p.BeforeRankingRank < p.NowRankingRank;
    m_RankUpDonwIcon->Apply(isDown ? "Arrow_down" : "Arrow_up");
}
