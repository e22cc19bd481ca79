#pragma once

#include "foundation/SingletonComponent.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

/// Makes effects from templates, and removes each when its stop time has run out or, with `autoDestory`, when its
/// particles and its animation have finished.
class EffectManager : public App::SingletonComponent<EffectManager> {
public:
    static constexpr float NoStopTime = -1;

    // Without a template these warn, and give an empty object that goes the way the effect would have.
    Ref<Object> Create(const Ref<Object>& original, bool autoDestory);
    Ref<Object> Create(const Ref<Object>& original, const Ref<Object>& parent, bool autoDestory);
    Ref<Object> Create(const Ref<Object>& original, float stopTime, bool autoDestory);
    Ref<Object> Create(const Ref<Object>& original, const Ref<Object>& parent, float stopTime, bool autoDestory);

    // The delay is in unscaled seconds, and the effect appears where `trans` is by then.
    void CreateDelay(const Ref<Object>& original, const Ref<Object>& trans, float delayTime, bool autoDestory);
    void CreateDelay(const Ref<Object>& original, const Ref<Object>& trans, float delayTime, float stopTime,
                     bool autoDestory);
    void CreateDelay(const Ref<Object>& original, float delayTime, float stopTime, bool autoDestory);

    /// Delayed effects still appear.
    void DestoryAll();
    void DestoryData(const Ref<Object>& effect);
    /// Where effects go that are given no parent.
    void SetParent(Ref<Object> parent) { m_Parent = std::move(parent); }

    bool IsAnimation(const Ref<Object>& effect) const;
    std::vector<Ref<Object>> FindSceneNodes(std::string_view name) const;
    Ref<Object> FindSceneNode(std::string_view name) const;
    std::vector<Ref<ParticleSystem>> GetParticleSystem(const Ref<Object>& effect) const;
    Ref<Animator> GetAnimator(const Ref<Object>& effect) const;

    void Update() override;

protected:
    void OnAwake() override { GetObject().KeepAcrossScenes(); }

private:
    struct Data {
        bool IsAnimation() const;

        Ref<Object> m_SceneNode;
        std::vector<Ref<ParticleSystem>> m_ParticleSystem;
        Ref<Animator> m_Animator;
        float m_StopTime = NoStopTime;
        bool m_AutoDestory = false;
    };

    struct CreateDelayData {
        double m_RealTime = 0;
        Ref<Object> m_Template;
        Ref<Object> m_Trans;
        bool m_AutoDestory = false;
        float m_StopTime = NoStopTime;
    };

    Ref<Object> DefaultParent() const { return m_Parent ? m_Parent : Ref<Object>(GetObject()); }
    /// An empty entry for an object that is no effect of this manager.
    const Data& DataOf(const Ref<Object>& effect) const;
    void RemoveFinished();
    void CreateDue();

    std::vector<Data> m_EffectDataList;
    std::vector<CreateDelayData> m_EffectCreateDelayDataList;
    Ref<Object> m_Parent;
};
