#pragma once

#include "ui/hud/telops/TelopBehaviour.h"
#include "ui/hud/telops/TelopId.h"

/// Makes the animated captions of the system canvas, and removes those that are to go when their animation has ended.
class TelopManager : public Component {
public:
    /// `overlapDestory` first removes the other telops of that id. An id without a template gives none.
    Ref<TelopBehaviour> Create(TelopId telopId, bool autoDestory, bool overlapDestory);
    Ref<TelopBehaviour> CreateAndAnime(TelopId telopId, bool autoDestory, bool overlapDestory);

    void Destory(TelopId telopId);
    void Destory(const Ref<TelopBehaviour>& telopBehaviour);
    void DestoryAll();

    bool IsAnimationPlay(TelopId telopId) const;
    bool IsAnimationPlay(const Ref<TelopBehaviour>& telopBehaviour) const;

    template <class T>
    Ref<T> GetClass(TelopId telopId) const {
        const auto found = std::ranges::find(m_TelopDataList, telopId, &Data::m_TelopId);
        return found != m_TelopDataList.end() && found->m_SceneNode ? found->m_SceneNode->template Get<T>() : Ref<T>();
    }

    void SetParent(Ref<Object> parent) { m_Parent = std::move(parent); }
    Ref<Object> GetTemplate(TelopId telopId) const;

    void OnCreated() override { m_Parent = GetObject(); }
    void Update() override;

private:
    DESCRIBED;

    struct Data {
        TelopId m_TelopId = TelopId::None;
        Ref<Object> m_SceneNode;
        Ref<TelopBehaviour> m_TelopBehaviour;
        bool m_AutoDestory = false;
    };

    void DestoryIf(const std::function<bool(const Data&)>& matches);

    std::vector<Data> m_TelopDataList;
    Ref<Object> m_Parent;
    std::vector<Ref<Object>> m_TelopTemplateList;
};

/// Shows a telop, and ends when it has gone.
Routine PlayTelop(TelopId id);
