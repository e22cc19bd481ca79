#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Object.h"

#include <functional>
#include <map>

namespace engine {

class Scheduler;

/// The steps of a frame that the engine's systems fill. A frame is: scene switch, Input, start hooks, updates,
/// routines, Animation, late updates, Layout, Drawing, end-of-frame waits, destruction.
enum class Phase { Input, Animation, Layout, Drawing };

enum class SceneMode { Replace, Additive };

/// A scene on its way in. It arrives at the start of the first frame in which it is allowed to.
struct SceneLoad {
    std::string name;
    SceneMode mode = SceneMode::Replace;
    bool allowActivation = true;
    bool isDone = false;

    /// Stays at 0.9 while the scene is held back.
    float Progress() const { return isDone ? 1.0f : 0.9f; }
};

namespace detail {

template <class T>
inline T* g_Service = nullptr;

[[noreturn]] void ThrowMissingService(const std::type_info& type);

} // namespace detail

/// The scene, the frame loop and the services. There is one at a time; a host or a test owns it.
class World {
public:
    struct Times {
        uint64_t frame = 0;
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double unscaledNow = 0;
        double sceneLoadedAt = 0;
    };

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Destroys every object, and then the services, the last provided first.
    ~World();

    static World& Current();
    static bool Exists();

    void RunFrame(float seconds);
    void AddToPhase(Phase phase, std::function<void()> work);
    Times& FrameClock() { return m_Times; }

    void NotifyPaused();
    void NotifyResumed();
    void NotifyQuitting();

    /// A scene is a template whose children become the top objects.
    std::shared_ptr<SceneLoad> LoadScene(std::string name, SceneMode mode = SceneMode::Replace);
    const std::string& SceneName() const { return m_SceneName; }

    const std::vector<std::shared_ptr<Object>>& Roots() const { return m_Roots; }
    void ForEachObject(Search search, const std::function<void(Object&)>& visit);
    void DestroyAllObjects();

    /// Makes `service` the answer to `Service<T>()` for as long as this world lasts.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        T* former = std::exchange(detail::g_Service<T>, service.get());
        m_ServiceEndings.push_back([service, former] { detail::g_Service<T> = former; });
        return *service;
    }

    /// The world's one `T`, made on first use.
    template <class T>
    T& Local() {
        return detail::g_Service<T> ? *detail::g_Service<T> : Provide(std::make_shared<T>());
    }

private:
    friend class Component;
    friend class Object;

    void AdvanceClock(float seconds);
    void RunPhase(Phase phase);
    void ActivateNextScene();
    void DestroyDoomed();
    void NotifyAll(void (Component::*hook)());

    Times m_Times;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::multimap<Phase, std::function<void()>> m_PhaseWork;
    std::vector<std::function<void()>> m_ServiceEndings;
    std::string m_SceneName;
    std::vector<std::shared_ptr<SceneLoad>> m_SceneLoads;
    std::vector<std::shared_ptr<Object>> m_Roots;
    std::vector<Ref<Object>> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::vector<std::shared_ptr<Tracked>> m_Remains;
};

/// Null when nobody has provided it.
template <class T>
T* FindService() {
    return detail::g_Service<T>;
}

template <class T>
T& Service() {
    if (!detail::g_Service<T>) detail::ThrowMissingService(typeid(T));
    return *detail::g_Service<T>;
}

template <class T>
T& Local() {
    return World::Current().Local<T>();
}

/// Null when there is no such asset.
template <class T>
AssetPtr<T> FindAsset(std::string_view name) {
    return Service<AssetSource>().Find<T>(name);
}

// Searches of the whole scene, in tree order.

Ref<Object> FindObject(std::string_view name, Search search = Search::ActiveOnly);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag, Search search = Search::ActiveOnly);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    World::Current().ForEachObject(search, [&found](Object& object) {
        for (Ref<T>& match : object.GetAll<T>()) {
            found.push_back(std::move(match));
        }
    });
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const auto found = FindComponents<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace engine
