/*
 * Runs the one current world, which a global pointer makes reachable from anywhere. Each frame
 * advances the clock, brings in at most one queued scene, and then alternates the scheduler's
 * steps with the work registered for each phase. Scene loads wait in a queue for the start of a
 * frame; doomed objects and components wait for its end or for a scene replacement.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

World* g_World = nullptr;

} // namespace

void detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("the host provides no " + TypeName(type));
}

World::World() : m_Scheduler(std::make_unique<Scheduler>()) {
    if (g_World) throw std::logic_error("there is a world already");
    g_World = this;
}

// Objects go first, while services and Current() still answer their hooks; the global pointer goes
// last.
World::~World() {
    DestroyAllObjects();
    m_PhaseWork.clear();
    while (!m_ServiceEndings.empty()) {
        const auto ending = std::move(m_ServiceEndings.back());
        m_ServiceEndings.pop_back();
        ending();
    }
    g_World = nullptr;
}

World& World::Current() {
    if (!g_World) throw std::logic_error("there is no world");
    return *g_World;
}

bool World::Exists() {
    return g_World != nullptr;
}

// Start hooks run after each step that makes objects, so that nothing is drawn before it has started.
void World::RunFrame(float seconds) {
    AdvanceClock(seconds);
    m_Scheduler->BeginFrame();
    RunGuarded("a scene switch", [this] { ActivateNextScene(); });
    RunPhase(Phase::Input);
    m_Scheduler->RunStartHooks();
    m_Scheduler->RunUpdates();
    m_Scheduler->RunRoutines();
    m_Scheduler->RunStartHooks();
    RunPhase(Phase::Animation);
    m_Scheduler->RunLateUpdates();
    m_Scheduler->RunStartHooks();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Drawing);
    m_Scheduler->RunEndOfFrameWaits();
    DestroyDoomed();
}

void World::AddToPhase(Phase phase, std::function<void()> work) {
    m_PhaseWork.emplace(phase, std::move(work));
}

void World::NotifyPaused() {
    NotifyAll(&Component::OnPaused);
}

void World::NotifyResumed() {
    NotifyAll(&Component::OnResumed);
}

void World::NotifyQuitting() {
    NotifyAll(&Component::OnQuitting);
}

// Only queues the load. To hold the scene back, the caller clears allowActivation on the result
// before the next frame begins.
std::shared_ptr<SceneLoad> World::LoadScene(std::string name, SceneMode mode) {
    return m_SceneLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void World::ForEachObject(Search search, const std::function<void(Object&)>& visit) {
    // Walks a copy, so that a visit may add or remove top objects.
    for (const auto& root : std::vector(m_Roots)) {
        if (search == Search::IncludeInactive || root->IsActive()) root->ForEachInTree(search, visit);
    }
}

// The newest first, so that the managers that everything relies on go last.
void World::DestroyAllObjects() {
    while (!m_Roots.empty()) {
        m_Roots.back()->DestroyNow();
    }
    DestroyDoomed();
}

void World::AdvanceClock(float seconds) {
    ++m_Times.frame;
    // With MaxDelta at 1/3, a stall of 2 seconds at scale 0.5 moves unscaledNow by 0.333 and now
    // by 0.167.
    m_Times.unscaledDelta = std::min(seconds, Time::MaxDelta);
    m_Times.delta = m_Times.unscaledDelta * m_Times.scale;
    m_Times.unscaledNow += m_Times.unscaledDelta;
    m_Times.now += m_Times.delta;
}

void World::RunPhase(Phase phase) {
    for (auto entry = m_PhaseWork.lower_bound(phase); entry != m_PhaseWork.end() && entry->first == phase; ++entry) {
        RunGuarded("an engine system", entry->second);
    }
}

void World::ActivateNextScene() {
    // Only the front is looked at, so a load that is held back also delays those behind it.
    if (m_SceneLoads.empty() || !m_SceneLoads.front()->allowActivation) return;
    const auto load = m_SceneLoads.front();
    // Leaves the queue before the lookup, so that a missing scene fails once and not in every
    // frame.
    m_SceneLoads.erase(m_SceneLoads.begin());
    load->isDone = true;

    const Ref<Object> scene = FindTemplate(load->name);
    if (!scene) throw std::runtime_error("there is no scene " + load->name);
    if (load->mode == SceneMode::Replace) {
        for (const auto& root : m_Roots) {
            if (!root->m_IsKept) root->Destroy();
        }
        // The old objects go before the new ones are copied in. The clock has already advanced, so
        // SinceSceneLoad() is 0 throughout this frame.
        DestroyDoomed();
        m_SceneName = load->name;
        m_Times.sceneLoadedAt = m_Times.now;
    }
    ObjectCopier().Copy(scene->Children(), {});
}

void World::DestroyDoomed() {
    // Hooks may doom more meanwhile. Each list is taken away whole before it is walked, so
    // additions land in a fresh one and keep the loop going.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        const auto objects = std::exchange(m_DoomedObjects, {});
        // All hear of their end before any is gone, so that they can still take leave of each other.
        for (const auto& object : objects) {
            if (object) object->RetireComponents();
        }
        for (const auto& object : objects) {
            if (object) object->DestroyNow();
        }
        for (const auto& component : std::exchange(m_DoomedComponents, {})) {
            if (component) component->GetObject().RemoveNow(*component);
        }
    }
    if (m_Remains.empty()) return;
    RoutineChain::DropOrphansEverywhere();
    // The member is already empty when the old entries are released, so a destructor may add to
    // it.
    std::exchange(m_Remains, {});
}

void World::NotifyAll(void (Component::*hook)()) {
    // Reaches active objects only. The list is complete before the first hook runs, and a hook may
    // destroy a later component, hence the check.
    for (const auto& component : FindComponents<Component>()) {
        if (component) component->RunHook(hook);
    }
}

Ref<Object> FindObject(std::string_view name, Search search) {
    for (const auto& root : World::Current().Roots()) {
        // An inactive root rules out its whole tree.
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        if (root->Name() == name) return root.get();
        if (Ref<Object> found = root->FindDescendant(name, search)) return found;
    }
    return {};
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag, Search search) {
    std::vector<Ref<Object>> found;
    World::Current().ForEachObject(search, [&](Object& object) {
        if (object.Tag() == tag) found.emplace_back(object);
    });
    return found;
}

} // namespace engine
