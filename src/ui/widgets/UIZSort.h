#pragma once

#include "foundation/Engine.h"

/// Takes part in the ordering of its siblings by depth.
class UIZSort : public Component {
public:
    enum class SortType { Normal, First, Last };

    SortType m_SortType = SortType::Normal;
};

/// Draws nearer entries over farther ones.
class UIZSortRoot : public Component {
public:
    /// With an empty list, a run only collects the entries.
    void SortExec();
    /// Orders by depth: negative when `a` has the smaller z.
    static int ZSortObjectComparison(const Ref<UIZSort>& a, const Ref<UIZSort>& b);

    void OnStarted() override { SortExec(); }
    void Update() override { SortExec(); }

    std::vector<Ref<UIZSort>> m_ZSortObjectList;
    bool IsSortExecOneShot = true;
    bool IsSortExecOk = false;
};
