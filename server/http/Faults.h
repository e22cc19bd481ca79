#pragma once

#include "server/Fault.h"
#include "server/core/Random.h"
#include "server/http/DamageWalk.h"
#include "server/http/Message.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace server {

/// The faults in force. They draw from a generator of their own, so that they leave the game's luck as it is.
class Faults {
public:
    /// Runs a request or, given a result code, answers that in its place.
    using Run = std::function<Reply(std::optional<int> forcedStatus)>;

    /// Answers a request of PATH as the first fault that strikes it would have it.
    Reply Apply(const std::string& path, const Run& run);

    void Add(Fault fault);
    void Clear();
    void SetSeed(std::uint64_t seed);
    /// Those held included.
    int StalledCount();
    /// The calls held for a damage that holds them (Fault::holdsNextCall), which ReleaseStalled lets go.
    HeldCalls Held();
    /// Holds the next call as if it came after a damaged answer.
    void HoldNextCall();
    /// How many answers so far were mangled with a value that looks real, such as a count replaced by 0 or -1, or in a
    /// row of a list.
    int MangledAsRealCount();
    void ReleaseStalled();
    /// Which of the field paths of PATH's answers its damage has reached since the faults were last cleared.
    DamageCoverage Coverage(const std::string& path);
    /// Where the damage struck since this was last asked, one line an answer: the call's path, then the place, such
    /// as "mission/list MissionList[3].current_value".
    std::vector<std::string> TakeDamagedPlaces();

private:
    std::optional<Fault> Strike(const std::string& path);
    /// Holds a call that comes after a damaged answer, when the fault that damaged it asks for that.
    void HoldIfDue(const std::string& path);
    /// Holds a call whose answer is to be damaged before it runs.
    void HoldBeforeDamage();
    void Stall();
    void WaitForRelease(std::unique_lock<std::mutex>& lock);
    std::string Mangle(const std::string& body);
    /// BODY, an answer of PATH, damaged as FAULT says at the next field of the call's walk.
    std::string Damage(const std::string& path, const Fault& fault, const std::string& body);

    std::mutex m_Mutex;
    std::condition_variable m_Released;
    std::vector<Fault> m_Faults;
    Random m_Random;
    int m_StalledCount = 0;
    int m_ReleaseCount = 0;
    int m_MangledAsRealCount = 0;
    /// A damaged answer has gone out, and the next call is to be held.
    bool m_IsNextCallHeld = false;
    HeldCalls m_Held;
    /// Each damaged call's walk over the fields of its answers.
    std::map<std::string, DamageWalk> m_Walks;
    std::vector<std::string> m_DamagedPlaces;
};

} // namespace server
