#pragma once

#include "ui/screens/MenuUtilityObjects.h"

namespace engine {
class Canvas;
} // namespace engine

/// Reaches the objects of a canvas by name. Each operation searches below `trans`, or else below the canvas.
class UICanvasController : public Component {
public:
    Ref<Canvas> GetCanvas() const;

    void SetActive(std::string_view name, bool sw, const Ref<Object>& trans = {}) const;
    void SetText(std::string_view name, const std::string& text, const Ref<Object>& trans = {}) const;

    template <class Control>
    void SetInteractive(std::string_view name, bool sw, const Ref<Object>& trans = {}) const {
        MenuUtility::SetInteractive<Control>(RootFor(trans), name, sw);
    }

    template <class T>
    Ref<T> Find(std::string_view name, const Ref<Object>& trans = {}) const {
        return MenuUtility::Find<T>(RootFor(trans), name);
    }

    template <class T>
    std::vector<Ref<T>> FindList(std::string_view name, const Ref<Object>& trans = {}) const {
        return MenuUtility::FindList<T>(RootFor(trans), name);
    }

private:
    Ref<Object> RootFor(const Ref<Object>& trans) const { return trans ? trans : Ref<Object>(GetObject()); }
};

/// Offers the settings of the canvas group on its object as handlers.
class UICanvasGroupController : public Component {
public:
    void SetAlphaGroup(float alpha);
    void SetInteractiveGroup(bool sw);
    void SetBlocksRaycastsGroup(bool sw);
    void SetIgnoreParentGroup(bool sw);
};
