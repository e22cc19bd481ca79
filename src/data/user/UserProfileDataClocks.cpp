/*
 * Refills moves over time and measures the wait for a free shuffle, each from one stored instant
 * rather than a ticking counter. Spending below the maximum starts the refill clock, Recalculate
 * turns the elapsed time into moves and advances the instant, and reaching the maximum stops it.
 * The remaining times are worked out from the count and the instant as they stand, so they are
 * current only after Recalculate. Taking the server's clock also replaces the planned notice of
 * full moves.
 */
#include "data/user/UserProfileData.h"

#include "app/platform/PushNotificationController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/Counts.h"
#include "engine/util/Clock.h"
#include "foundation/Engine.h"
#include "foundation/InGameDateTime.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
constexpr int SecondsPerDay = 24 * MinutesPerHour * SecondsPerMinute;

constexpr int NoticeTitleText = 800002;
constexpr int MovesFullText = 2101001;

/// A text that is empty or unreadable stands for now.
DateTime ReadClock(const std::string& text) {
    return DateTime::Parse(text).value_or(GameNow());
}

// Hours are folded into the minutes, so 3700 seconds give 61:40, and whole days fall away.
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % SecondsPerDay / SecondsPerMinute, seconds % SecondsPerMinute);
}

void PlanMovesFullNotice(PushNotificationController& notices, int secondsFromNow) {
    const auto tables = MasterDataManager::Instance();
    if (!tables) return;
    // The system shows the notice by the device's clock, not the game's.
    notices.SchedulingMessage(PushNotificationController::Category::DiceRecovery,
                              Service<Clock>().Now().AddSeconds(secondsFromNow),
                              tables->GetText(TextCategory::Global, NoticeTitleText, true),
                              tables->GetText(TextCategory::Home, MovesFullText, true));
}

} // namespace

void UserProfileData::SetNumMove(int value) {
    m_NumMove = std::max(value, 0);
    // Stopping the clock here covers each way of gaining moves; starting it is left to SubMoveNum.
    if (NumMoveIsOverMax()) m_NumMoveUpdateAt = StoppedClock;
}

int UserProfileData::InitialMoveNum(int count) {
    SetNumMove(count);
    return m_NumMove;
}

int UserProfileData::AddMoveNum(int count) {
    return InitialMoveNum(ClampCount(WideSum(m_NumMove, count)));
}

int UserProfileData::LevelUpMoveNum(int count) {
    // AddMoveNum has already stored the uncapped sum when the cap is applied, and the result is
    // stored again: with a maximum of 20, 30 moves and 20 more become 50, then 40.
    return InitialMoveNum(std::min(AddMoveNum(count), ClampCount(WideSum(m_MaxMove, m_MaxMove))));
}

int UserProfileData::SubMoveNum(int count) {
    SetNumMove(ClampCount(std::int64_t{m_NumMove} - count));
    // A clock that already runs keeps its instant, so spending again does not lose the time
    // gathered towards the next move. From 25 of 20, spending 3 leaves it stopped; spending 6
    // starts it.
    if (!NumMoveIsOverMax() && m_NumMoveUpdateAt == StoppedClock) m_NumMoveUpdateAt = GameNow().ToString();
    return m_NumMove;
}

int UserProfileData::NumMoveRecoverAllByTicket() {
    // Checked before paying, so that full moves cost no ticket.
    if (NumMoveIsOverMax()) return m_NumMove;
    AddRecoveryTicket(-1);
    return AddMoveNum(NUMMOVE_RECOVERY_TICKETS_AMOUNT);
}

int UserProfileData::NumMoveRecoverAllByGem() {
    if (NumMoveIsOverMax()) return m_NumMove;
    AddGem(-NUMMOVE_RECOVERY_GEMS);
    // The whole maximum is added to what is left: 5 of 20 become 25.
    return AddMoveNum(m_MaxMove);
}

void UserProfileData::Recalculate() {
    if (NumMoveIsOverMax() || m_NumMoveUpdateAt == StoppedClock) return;

    // A move comes only once its interval is exceeded, at 301 s; the rest counts towards the next one.
    const int refilled = std::max(NumMoveUpdateSeconds() - 1, 0) / NUMMOVE_RECOVERY_SECONDS;
    // The instant moves on by whole intervals only: after 650 s two moves come and 50 s remain.
    // This must precede SetNumMove, which may stop the clock; the other way round, a stopped clock
    // would be overwritten with an instant.
    m_NumMoveUpdateAt = ReadClock(m_NumMoveUpdateAt).AddSeconds(refilled * NUMMOVE_RECOVERY_SECONDS).ToString();
    SetNumMove(std::min(ClampCount(WideSum(m_NumMove, refilled)), m_MaxMove));
}

int UserProfileData::NumMoveUpdateSeconds() const {
    if (m_NumMoveUpdateAt == StoppedClock) return 0;
    constexpr double Limit = std::numeric_limits<int>::max();
    // Clamped while still a double, since casting a value outside the range of int is undefined.
    // An instant ahead of the game's time gives a negative result, which the callers raise to 0.
    return static_cast<int>(std::clamp((GameNow() - ReadClock(m_NumMoveUpdateAt)).TotalSeconds(), -Limit, Limit));
}

int UserProfileData::NumMoveRecoveryRemainSeconds() const {
    if (m_NumMoveUpdateAt == StoppedClock) return 0;
    return NUMMOVE_RECOVERY_SECONDS - std::clamp(NumMoveUpdateSeconds(), 0, NUMMOVE_RECOVERY_SECONDS);
}

int UserProfileData::RecoveryRemainTime() const {
    if (NumMoveIsOverMax()) return 0;
    // The next move is covered by the running interval, hence the 1 taken off. With 17 of 20 and
    // 100 s elapsed, 200 s and two further intervals make 800 s.
    const std::int64_t laterMoves = m_MaxMove - std::int64_t{m_NumMove} - 1;
    return ClampCount(NumMoveRecoveryRemainSeconds() + laterMoves * NUMMOVE_RECOVERY_SECONDS);
}

std::string UserProfileData::NumMoveRecoveryRemainTimeToString() const {
    return MinutesAndSeconds(NumMoveRecoveryRemainSeconds());
}

std::string UserProfileData::RecoveryRemainTimeToString() const {
    return MinutesAndSeconds(RecoveryRemainTime());
}

void UserProfileData::RecoveryRemainTimeDirectSet(const std::string& text) {
    m_NumMoveUpdateAt = NumMoveIsOverMax() ? StoppedClock : ReadClock(text).ToString();

    const auto notices = PushNotificationController::Instance();
    if (!notices) return;
    // Cleared even when the moves are full, or a notice planned earlier would still appear.
    notices->ClearMessage(PushNotificationController::Category::DiceRecovery);
    if (!NumMoveIsOverMax()) PlanMovesFullNotice(*notices, RecoveryRemainTime());
}

void UserProfileData::TakeMoveClock(const std::string& text) {
    // An empty text would be read as now and restart the current interval.
    if (!text.empty()) RecoveryRemainTimeDirectSet(text);
}

void UserProfileData::DistinationShuffleTimeDirectSet(const std::string& text) {
    m_ShuffleExecuteAt = ReadClock(text).ToString();
}

void UserProfileData::DistinationShuffleTimeReset() {
    DistinationShuffleTimeDirectSet("");
}

int UserProfileData::NumDistinationShuffleRemainSeconds() const {
    // A stopped clock means the full wait here, not 0 as with the moves.
    if (m_ShuffleExecuteAt == StoppedClock) return SHUFFLE_INTERVAL_SECONDS;
    const double remaining = SHUFFLE_INTERVAL_SECONDS - (GameNow() - ReadClock(m_ShuffleExecuteAt)).TotalSeconds();
    return static_cast<int>(std::clamp<float>(static_cast<float>(remaining), 0, SHUFFLE_INTERVAL_SECONDS));
}

std::string UserProfileData::ShuffleRemainTimeToString() const {
    // 61 s count as two minutes, 00:02, so 00:00 appears only once the wait is over.
    const int minutes = (NumDistinationShuffleRemainSeconds() + SecondsPerMinute - 1) / SecondsPerMinute;
    return fmt::format("{:02}:{:02}", minutes / MinutesPerHour, minutes % MinutesPerHour);
}
