#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "foundation/Engine.h"

#include <any>

/// A scroll view that reports its drags.
class UIValiableScrollRect : public ScrollView {
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Event<> onBeginDrag;
    Event<PointerEvent> onDrag;
    /// With the direction and the length of the drag's last step.
    Event<Vec2, float> onEndDrag;

private:
    Vec2 m_LastStep{0};
};

/// Stands before a group of entries.
class UIValiableScrollRectSeparater : public Component {
public:
    /// Its place in the scroll content, which the object takes at UpdatePostion.
    void SetVirtualLocalPosition(float x, float y) { m_VirtualLocalPosition = {x, y}; }
    Vec2 GetVirtualLocalPosition() const { return m_VirtualLocalPosition; }
    /// Keeps the object's depth.
    void UpdatePostion();

    /// The place in the list of its group's first entry.
    int InsertContentIndex = 0;
    /// The entries that the group shows.
    int ItemCount = 0;

private:
    Vec2 m_VirtualLocalPosition{0};
};

/// One document of a UIValiableScroll.
struct UIValiableScrollRectContent {
    /// Its place among the documents, whatever the order of the list.
    int Index = 0;
    std::any Document;
    /// What shows it; empty while it is out of sight.
    Ref<Object> ContentSceneNode;
    /// It has passed the filter.
    bool IsVisible = false;
    /// Its centre in the scroll content.
    Vec3 VirtualLocalPosition{0};
    bool IsClickEnable = true;
    bool IsInitialize = false;
    /// For the list's owner.
    int Flags = 0;
};
