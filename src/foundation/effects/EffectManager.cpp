#include "foundation/effects/EffectManager.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Describe.h"
#include "foundation/DebugCommon.h"
#include "foundation/effects/AnimatorUtil.h"

DESCRIBE(EffectManager, Component) {}

Ref<Object> EffectManager::Create(const Ref<Object>& original, bool autoDestory) {
    return Create(original, DefaultParent(), NoStopTime, autoDestory);
}

Ref<Object> EffectManager::Create(const Ref<Object>& original, const Ref<Object>& parent, bool autoDestory) {
    return Create(original, parent, NoStopTime, autoDestory);
}

Ref<Object> EffectManager::Create(const Ref<Object>& original, float stopTime, bool autoDestory) {
    return Create(original, DefaultParent(), stopTime, autoDestory);
}

Ref<Object> EffectManager::Create(const Ref<Object>& original, const Ref<Object>& parent, float stopTime,
                                  bool autoDestory) {
    if (!original) DebugCommon::LogWarning("an effect has no template");
    const Ref<Object> effect = original ? Instantiate(original, parent) : Object::Create("MissingEffect", parent);
    m_EffectDataList.push_back(
        {effect, effect->GetAllInChildren<ParticleSystem>(), effect->GetInChildren<Animator>(), stopTime, autoDestory});
    return effect;
}

void EffectManager::CreateDelay(const Ref<Object>& original, const Ref<Object>& trans, float delayTime,
                                bool autoDestory) {
    CreateDelay(original, trans, delayTime, NoStopTime, autoDestory);
}

void EffectManager::CreateDelay(const Ref<Object>& original, const Ref<Object>& trans, float delayTime, float stopTime,
                                bool autoDestory) {
    m_EffectCreateDelayDataList.push_back({Time::UnscaledNow() + delayTime, original, trans, autoDestory, stopTime});
}

void EffectManager::CreateDelay(const Ref<Object>& original, float delayTime, float stopTime, bool autoDestory) {
    CreateDelay(original, DefaultParent(), delayTime, stopTime, autoDestory);
}

void EffectManager::DestoryAll() {
    for (; !m_EffectDataList.empty(); m_EffectDataList.pop_back()) {
        if (const Ref<Object>& effect = m_EffectDataList.back().m_SceneNode) effect->Destroy();
    }
}

void EffectManager::DestoryData(const Ref<Object>& effect) {
    const auto entry = std::ranges::find(m_EffectDataList, effect, &Data::m_SceneNode);
    if (!effect || entry == m_EffectDataList.end()) return;
    effect->Destroy();
    m_EffectDataList.erase(entry);
}

bool EffectManager::IsAnimation(const Ref<Object>& effect) const {
    return DataOf(effect).IsAnimation();
}

std::vector<Ref<Object>> EffectManager::FindSceneNodes(std::string_view name) const {
    std::vector<Ref<Object>> found;
    for (const Data& data : m_EffectDataList) {
        if (data.m_SceneNode && data.m_SceneNode->Name() == name) found.push_back(data.m_SceneNode);
    }
    return found;
}

Ref<Object> EffectManager::FindSceneNode(std::string_view name) const {
    const auto found = FindSceneNodes(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<ParticleSystem>> EffectManager::GetParticleSystem(const Ref<Object>& effect) const {
    return DataOf(effect).m_ParticleSystem;
}

Ref<Animator> EffectManager::GetAnimator(const Ref<Object>& effect) const {
    return DataOf(effect).m_Animator;
}

void EffectManager::Update() {
    RemoveFinished();
    CreateDue();
}

bool EffectManager::Data::IsAnimation() const {
    const auto isRunning = [](const auto& particles) {
        return particles && particles->IsAlive() && !particles->IsStopped();
    };
    if (std::ranges::any_of(m_ParticleSystem, isRunning)) return true;
    // An animator that has been stopped would never reach its end.
    if (!m_Animator || !m_Animator->IsEnabled()) return false;
    return AnimatorUtil::IsAnimationInTransition(m_Animator) || !AnimatorUtil::IsAnimationEnd(m_Animator);
}

const EffectManager::Data& EffectManager::DataOf(const Ref<Object>& effect) const {
    static const Data none;
    const auto entry = std::ranges::find(m_EffectDataList, effect, &Data::m_SceneNode);
    return entry == m_EffectDataList.end() ? none : *entry;
}

void EffectManager::RemoveFinished() {
    for (Data& data : m_EffectDataList) {
        const bool isTimed = data.m_StopTime > 0;
        if (isTimed) data.m_StopTime -= Time::Delta();
        const bool isOver = (isTimed && data.m_StopTime <= 0) || (data.m_AutoDestory && !data.IsAnimation());
        if (isOver && data.m_SceneNode) std::exchange(data.m_SceneNode, nullptr)->Destroy();
    }
    std::erase_if(m_EffectDataList, [](const Data& data) { return !data.m_SceneNode; });
}

void EffectManager::CreateDue() {
    for (auto index = std::ssize(m_EffectCreateDelayDataList) - 1; index >= 0; --index) {
        const CreateDelayData waiting = m_EffectCreateDelayDataList[index];
        if (waiting.m_RealTime > Time::UnscaledNow()) continue;
        m_EffectCreateDelayDataList.erase(m_EffectCreateDelayDataList.begin() + index);
        const Ref<Object> effect = Create(waiting.m_Template, waiting.m_StopTime, waiting.m_AutoDestory);
        if (waiting.m_Trans) effect->SetWorldPosition(waiting.m_Trans->WorldPosition());
    }
}
