#include "server/http/Faults.h"

#include "server/core/Json.h"

namespace server {
namespace {

/// How often a mangled answer is cut off, and how often a well-formed one loses a key, rather than get one wrong value.
constexpr double CutChance = 0.2;
constexpr double MissingKeyChance = 0.3;

/// A value of an answer, and whether it lies in a row of a list.
struct Place {
    Json* value;
    bool isInList;
};

void CollectValues(Json& json, bool isInList, std::vector<Place>& values, std::vector<Place>& objects) {
    if (!json.is_structured()) return;
    if (json.is_object() && !json.empty()) objects.push_back({&json, isInList});
    for (Json& value : json) {
        values.push_back({&value, isInList});
        CollectValues(value, isInList || json.is_array(), values, objects);
    }
}

/// A value that a reader cannot tell from a real one: of the same type as the one it replaced, a whole number for a
/// whole one.
bool LooksReal(const Json& replacement, const Json& original) {
    if (replacement.is_number() || original.is_number()) {
        return replacement.is_number_integer() && original.is_number_integer();
    }
    return replacement.type() == original.type();
}

bool Concerns(const Fault& fault, const std::string& path) {
    return fault.path.empty() ? !path.starts_with('/') : fault.path == path;
}

} // namespace

Reply Faults::Apply(const std::string& path, const Run& run) {
    HoldIfDue(path);
    const std::optional<Fault> fault = Strike(path);
    if (!fault) return run({});
    if (fault->kind == Fault::Kind::Status) return run(fault->value);
    if (fault->kind == Fault::Kind::HttpStatus) return {.httpStatus = fault->value};
    if (fault->kind == Fault::Kind::Answer) return {.body = fault->text};
    if (fault->kind == Fault::Kind::Refused) return {.isLost = true};
    if (fault->kind == Fault::Kind::Stall) Stall();
    if (fault->kind == Fault::Kind::DamagedAnswer && fault->holdsNextCall) HoldBeforeDamage();

    Reply reply = run({});
    reply.isLost = fault->kind == Fault::Kind::LostAnswer;
    if (fault->kind == Fault::Kind::MangledAnswer) reply.body = Mangle(reply.body);
    if (fault->kind == Fault::Kind::DamagedAnswer) reply.body = Damage(path, *fault, reply.body);
    return reply;
}

void Faults::Add(Fault fault) {
    const std::scoped_lock lock(m_Mutex);
    m_Faults.push_back(std::move(fault));
}

void Faults::Clear() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Faults.clear();
        m_Walks.clear();
        m_IsNextCallHeld = false;
    }
    ReleaseStalled();
}

void Faults::SetSeed(std::uint64_t seed) {
    const std::scoped_lock lock(m_Mutex);
    m_Random = Random(seed);
}

int Faults::StalledCount() {
    const std::scoped_lock lock(m_Mutex);
    return m_StalledCount;
}

HeldCalls Faults::Held() {
    const std::scoped_lock lock(m_Mutex);
    return m_Held;
}

void Faults::HoldNextCall() {
    const std::scoped_lock lock(m_Mutex);
    m_IsNextCallHeld = true;
}

int Faults::MangledAsRealCount() {
    const std::scoped_lock lock(m_Mutex);
    return m_MangledAsRealCount;
}

void Faults::ReleaseStalled() {
    const std::scoped_lock lock(m_Mutex);
    // A damaged answer's hold ends with the release of a call that it held, not with a release before one came.
    if (m_Held.afterDamage > 0) m_IsNextCallHeld = false;
    m_StalledCount = 0;
    m_Held = {};
    ++m_ReleaseCount;
    m_Released.notify_all();
}

std::optional<Fault> Faults::Strike(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    for (Fault& fault : m_Faults) {
        if (fault.times == 0 || !Concerns(fault, path) || !m_Random.Chance(fault.chance)) continue;
        if (fault.times != Fault::Always) --fault.times;
        return fault;
    }
    return std::nullopt;
}

DamageCoverage Faults::Coverage(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    const auto walk = m_Walks.find(path);
    return walk == m_Walks.end() ? DamageCoverage{} : walk->second.Coverage();
}

std::vector<std::string> Faults::TakeDamagedPlaces() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_DamagedPlaces, {});
}

std::string Faults::Damage(const std::string& path, const Fault& fault, const std::string& body) {
    const std::scoped_lock lock(m_Mutex);
    auto walk = m_Walks.find(path);
    if (walk == m_Walks.end()) walk = m_Walks.try_emplace(path, Fault::Damage(fault.value), fault.field).first;
    DamageWalk::Damaged damaged = walk->second.Damage(body);
    if (!damaged.place.empty()) m_DamagedPlaces.push_back(path + " " + damaged.place);
    if (!damaged.place.empty() && fault.holdsNextCall) m_IsNextCallHeld = true;
    return std::move(damaged.body);
}

// Every call that comes before the release is held, since the client may send several at once. Files are not held:
// they change nothing that the player holds.
void Faults::HoldIfDue(const std::string& path) {
    std::unique_lock lock(m_Mutex);
    if (!m_IsNextCallHeld || path.starts_with('/')) return;
    ++m_Held.afterDamage;
    WaitForRelease(lock);
}

void Faults::HoldBeforeDamage() {
    std::unique_lock lock(m_Mutex);
    ++m_Held.beforeDamage;
    WaitForRelease(lock);
}

void Faults::Stall() {
    std::unique_lock lock(m_Mutex);
    WaitForRelease(lock);
}

void Faults::WaitForRelease(std::unique_lock<std::mutex>& lock) {
    ++m_StalledCount;
    // With no fault left, they were cleared just after this one struck, and no further release will come.
    if (m_Faults.empty()) {
        m_StalledCount = 0;
        m_Held = {};
    }
    m_Released.wait(lock, [this, before = m_ReleaseCount] { return m_ReleaseCount != before || m_Faults.empty(); });
}

std::string Faults::Mangle(const std::string& body) {
    static const Json wrongValues = Json::parse(R"([null, -1, 0, 2147483647, 0.5, "", "?", [], {}, true])");
    const std::scoped_lock lock(m_Mutex);
    Json json = Json::parse(body, nullptr, false);
    std::vector<Place> values;
    std::vector<Place> objects;
    CollectValues(json, false, values, objects);
    if (values.empty() || m_Random.Chance(CutChance)) return body.substr(0, body.size() / 2);

    // A client leaves a damaged row of a list out, and cannot know what the row held.
    if (m_Random.Chance(MissingKeyChance)) {
        const Place object = m_Random.Pick(objects);
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.value->items()) {
            keys.push_back(key);
        }
        object.value->erase(m_Random.Pick(keys));
        if (object.isInList) ++m_MangledAsRealCount;
    } else {
        const Place value = m_Random.Pick(values);
        const Json& replacement = m_Random.Pick(wrongValues);
        if (value.isInList || LooksReal(replacement, *value.value)) ++m_MangledAsRealCount;
        *value.value = replacement;
    }
    return json.dump();
}

} // namespace server
