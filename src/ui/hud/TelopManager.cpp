/*
 * Copies telops from a list of templates and keeps a record of each copy until it is removed. The
 * ways of removing one, by id, by behaviour, all at once or by Update after the animation, go
 * through DestoryIf, which keeps the scene and m_TelopDataList in step.
 */
#include "ui/hud/TelopManager.h"

#include "engine/scene/Describe.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(TelopManager, Component) {
    FIELD(m_TelopTemplateList);
}

Ref<TelopBehaviour> TelopManager::Create(TelopId telopId, bool autoDestory, bool overlapDestory) {
    // This comes before the template is looked up, so the old telops of the id go even when no new
    // one can be made.
    if (overlapDestory) Destory(telopId);
    const Ref<Object> original = GetTemplate(telopId);
    if (!original) return {};
    const Ref<Object> telop = Instantiate(original, m_Parent);
    m_TelopDataList.push_back({telopId, telop, telop->Get<TelopBehaviour>(), autoDestory});
    return m_TelopDataList.back().m_TelopBehaviour;
}

Ref<TelopBehaviour> TelopManager::CreateAndAnime(TelopId telopId, bool autoDestory, bool overlapDestory) {
    const auto telop = Create(telopId, autoDestory, overlapDestory);
    if (telop) telop->SetAnimationPlay();
    return telop;
}

void TelopManager::Destory(TelopId telopId) {
    DestoryIf([telopId](const Data& data) { return data.m_TelopId == telopId; });
}

void TelopManager::Destory(const Ref<TelopBehaviour>& telopBehaviour) {
    DestoryIf([&](const Data& data) { return data.m_TelopBehaviour == telopBehaviour; });
}

void TelopManager::DestoryAll() {
    DestoryIf([](const Data&) { return true; });
}

bool TelopManager::IsAnimationPlay(TelopId telopId) const {
    return std::ranges::any_of(m_TelopDataList, [&](const Data& data) {
        return data.m_TelopId == telopId && IsAnimationPlay(data.m_TelopBehaviour);
    });
}

bool TelopManager::IsAnimationPlay(const Ref<TelopBehaviour>& telopBehaviour) const {
    return telopBehaviour && telopBehaviour->IsAnimationPlay();
}

Ref<Object> TelopManager::GetTemplate(TelopId telopId) const {
    // The id is itself the index, so the template list must follow the order of TelopId. A
    // negative id would turn into a huge index and fail the range check too.
    const auto index = static_cast<size_t>(telopId);
    return index < m_TelopTemplateList.size() ? m_TelopTemplateList[index] : Ref<Object>();
}

void TelopManager::Update() {
    // A telop whose behaviour has gone counts as not playing, so its record is cleared as well.
    DestoryIf([this](const Data& data) { return data.m_AutoDestory && !IsAnimationPlay(data.m_TelopBehaviour); });
}

void TelopManager::DestoryIf(const std::function<bool(const Data&)>& matches) {
    std::erase_if(m_TelopDataList, [&](const Data& data) {
        if (!matches(data)) return false;
        // The object may already have gone by another way; its record is still erased.
        if (data.m_SceneNode) data.m_SceneNode->Destroy();
        return true;
    });
}

Routine PlayTelop(TelopId id) {
    if (!MenuSysManager::isExist()) co_return;
    // The automatic removal is what ends the wait below. Without a template the reference is empty
    // from the start, and the routine does not wait for an animation.
    const auto telop = MenuSysManager::Instance()->GetTelopManager()->CreateAndAnime(id, true, true);
    co_await Until([telop] { return !telop; });
}
