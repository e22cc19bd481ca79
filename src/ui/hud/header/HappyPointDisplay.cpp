/*
 * Writes the points of one region and of the whole country into a label, and compares each refresh
 * with the total noted at the one before. A higher total starts an effect and a counting routine
 * that gets the old numbers as arguments; otherwise the text is set directly. Initialize has to
 * come first, so that points already held are not played as a gain.
 */
#include "ui/hud/header/HappyPointDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/ShownPlayer.h"

#include <fmt/format.h>

using AreaDefs::Region;

namespace {

constexpr float SecondsBeforeCount = 2;
constexpr float CountSeconds = 1;

int PointsOf(Region region) {
    const auto& points = ShownPlayer::Profile().m_HappyPoint;
    const auto index = static_cast<size_t>(region);
    // A region beyond the end of the list counts as 0 points.
    return index < points.size() ? points[index] : 0;
}

} // namespace

DESCRIBE(HappyPointDisplay, Component) {
    FIELD(m_HappyPointText);
    FIELD(m_HappyPointIcon);
}

void HappyPointDisplay::Initialize() {
    TakeBaseline();
    Refresh(Region::Non);
}

void HappyPointDisplay::Refresh(Region targetAreaType) {
    if (targetAreaType != Region::Non) m_SettingAreaType = targetAreaType;
    const int total = PointsOf(Region::All);
    if (m_BeforeTotalPoint < total) {
        PlayAddHappyPointEffect(ShownRegion(), m_BeforeAreaPoint, m_BeforeTotalPoint);
    } else if (ShownPlayer::Host()) {
        SetOtherHappayPointData(total);
    } else if (!m_Animation.IsRunning()) {
        // Skipped during a count, whose text it would overwrite; the count ends on the current
        // numbers by itself.
        SetHappayPointData(ShownRegion(), PointsOf(ShownRegion()), total);
    }
    // Comes last, since the comparison and the effect above need the old numbers.
    TakeBaseline();
}

void HappyPointDisplay::SetHappayPointData(Region areaType, int areaPoint, int allAreaPoint) {
    const std::string name = Master().GetText(TextCategory::AreaName, static_cast<int>(areaType));
    m_HappyPointText->SetText(fmt::format("{} {} / 全国 {}", name, areaPoint, allAreaPoint));
}

void HappyPointDisplay::SetOtherHappayPointData(int allAreaPoint) {
    m_HappyPointText->SetText(fmt::format("全国{}", allAreaPoint));
}

void HappyPointDisplay::PlayAddHappyPointEffect(Region areaType, int beforeAreaPoint, int beforeTotalPoint) {
    HeaderController::CreateEffect("EF_get_happypoint_UI", m_HappyPointIcon->WorldPosition());
    m_Animation = StartRoutine(HappyPointAnimation(areaType, beforeAreaPoint, beforeTotalPoint));
}

Routine HappyPointDisplay::HappyPointAnimation(Region areaType, int beforeAreaPoint, int beforeTotalPoint) {
    co_await Seconds(SecondsBeforeCount);
    for (float elapsed = Time::Delta(); elapsed < CountSeconds; elapsed += Time::Delta()) {
        // From 100 to 200 points, half a second in, this gives 150.
        const auto between = [elapsed](int before, int after) {
            return static_cast<int>(std::lerp(before, after, elapsed / CountSeconds));
        };
        SetHappayPointData(areaType, between(beforeAreaPoint, PointsOf(areaType)),
                           between(beforeTotalPoint, PointsOf(Region::All)));
        co_await NextFrame();
    }
    // The loop stops short of the full second, so the exact numbers are set here, for the region
    // chosen by now.
    SetHappayPointData(ShownRegion(), PointsOf(ShownRegion()), PointsOf(Region::All));
}

Region HappyPointDisplay::ShownRegion() const {
    return m_SettingAreaType != Region::Non ? m_SettingAreaType : ShownPlayer::Board().OnArea();
}

void HappyPointDisplay::TakeBaseline() {
    m_BeforeAreaPoint = PointsOf(ShownRegion());
    m_BeforeTotalPoint = PointsOf(Region::All);
}
