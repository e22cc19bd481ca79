#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
class Graphic;
class Text;
} // namespace engine

/// What the windows share to make, find and change objects. A missing root finds and changes nothing.
namespace MenuUtility {

/// A copy of the template at scale 1; empty without a template.
Ref<Object> CreateObject(const Ref<Object>& prefab, const Ref<Object>& parent, Vec3 localPosition = Vec3(0));

/// The components on the root and its active descendants whose objects bear that name.
template <class T>
std::vector<Ref<T>> FindList(const Ref<Object>& root, std::string_view name) {
    if (!root) return {};
    auto found = root->GetAllInChildren<T>();
    std::erase_if(found, [name](const Ref<T>& component) { return component->GetObject().Name() != name; });
    return found;
}

template <class T>
Ref<T> Find(const Ref<Object>& root, std::string_view name) {
    const auto found = FindList<T>(root, name);
    return found.empty() ? Ref<T>() : found.front();
}

/// The descendants with that name, active or not, children before their parents.
std::vector<Ref<Object>> NamedDescendants(const Ref<Object>& root, std::string_view name);
void SetActive(const Ref<Object>& root, std::string_view name, bool sw);
void SetText(const Ref<Object>& root, std::string_view name, const std::string& text);

template <class Control>
void SetInteractive(const Ref<Object>& root, std::string_view name, bool sw) {
    for (const Ref<Object>& object : NamedDescendants(root, name)) {
        if (const Ref<Control> control = object->Get<Control>()) control->interactable = sw;
    }
}

// These change the object and everything below it.
void SetLayerChildren(Object& root, int layer);
/// Freezes every animator at that point of its present state.
void SetAnimPauseChildren(Object& root, float normalizedTime = 0);
/// Has every canvas match the side of the screen that is too short for the base layout.
void SetChildrenCanvasSetup(Object& root);
void SetChildrenButtonInteractable(Object& root, bool interactable);
void SetChildrenButtonEnable(Object& root, bool enable);
std::vector<Ref<Graphic>> ImagesAndTexts(Object& root);
void SetChildrenImageAndTextColor(Object& root, Color color);
void SetChildrenImageAndTextToneDown(Object& root);
void SetChildrenImageAndTextAlpha(Object& root, float alpha);
void SetMyselfAndChildToolkitSpriteColor(Object& root, Color color);

enum class DIRECTION_4 { UP, DOWN, LEFT, RIGHT, KIND };
/// The angle is in degrees, from -180 to 180.
DIRECTION_4 RadianToDirection4(float radian);

// These end, and call back, when the state has played once. Without an animator they do so at once.
Routine PlayAnimation(Ref<Animator> anim, std::string state, Callback<void()> callback = {});
Routine PlayAnimationFromTop(Ref<Animator> anim, std::string state, Callback<void()> callback = {});
Routine SkipAnimationToEnd(Ref<Animator> anim, std::string state, Callback<void()> callback = {});

/// Stretches the text so that a row of that many full-width characters fills its present width.
void SetRowSize(Text& text, int widthCharaMax);
void SetTextAndRowSize(const Ref<Text>& text, int widthCharaMax, const std::string& message);

} // namespace MenuUtility
