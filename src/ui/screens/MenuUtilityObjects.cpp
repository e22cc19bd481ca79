/*
 * Builds, finds and changes objects in a tree, and plays single animator states as routines. The
 * functions that work by name first collect the matching objects and then change them, so a change
 * can't disturb the search. Those that work on a whole tree collect components of one type, and
 * whether inactive objects take part depends on the search option each one passes. The three
 * animation routines share one body and differ only in where the state starts.
 */
#include "ui/screens/MenuUtilityObjects.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/iPhoneScreen.h"
#include "ui/screens/animation/WaitForAnimation.h"

namespace MenuUtility {
namespace {

// The arguments are held by value because the routine goes on after the caller's own variables may
// be gone. A missing animator and an unknown state both go straight to the callback, so a caller
// that waits for it isn't left hanging.
Routine PlayState(Ref<Animator> anim, std::string state, std::optional<float> startTime, Callback<void()> callback) {
    if (anim && anim->HasState(state)) {
        anim->Play(state, 0, startTime);
        // Because of this frame, even a state started at its end calls back no earlier than the
        // next frame.
        co_await NextFrame();
        co_await WaitForAnimation(anim);
    }
    callback();
}

} // namespace

Ref<Object> CreateObject(const Ref<Object>& prefab, const Ref<Object>& parent, Vec3 localPosition) {
    if (!prefab) return {};
    const Ref<Object> object = Instantiate(prefab, parent);
    // Set after the parent is given, so the copy has local scale 1 whatever the template's scale
    // was.
    object->SetLocalScale(Vec3(1));
    object->SetLocalPosition(localPosition);
    return object;
}

std::vector<Ref<Object>> NamedDescendants(const Ref<Object>& root, std::string_view name) {
    std::vector<Ref<Object>> found;
    if (!root) return found;
    for (const Ref<Object>& child : root->Children()) {
        // The deeper matches are added first: if A holds B and both bear the name, the result is
        // B, A. The root's own name isn't compared.
        std::ranges::copy(NamedDescendants(child, name), std::back_inserter(found));
        if (child->Name() == name) found.push_back(child);
    }
    return found;
}

void SetActive(const Ref<Object>& root, std::string_view name, bool sw) {
    for (const Ref<Object>& object : NamedDescendants(root, name)) {
        object->SetActive(sw);
    }
}

void SetText(const Ref<Object>& root, std::string_view name, const std::string& text) {
    for (const Ref<Object>& object : NamedDescendants(root, name)) {
        if (const auto label = object->Get<Text>()) label->SetText(text);
    }
}

void SetLayerChildren(Object& root, int layer) {
    root.ForEachInTree(Search::IncludeInactive, [layer](Object& object) { object.SetLayer(layer); });
}

void SetAnimPauseChildren(Object& root, float normalizedTime) {
    for (const auto& animator : root.GetAllInChildren<Animator>(Search::IncludeInactive)) {
        // The speed stays 0 afterwards, so whoever wants the animator to run again has to set it
        // back.
        animator->speed = 0;
        animator->Play(animator->StateName(), 0, normalizedTime);
    }
}

void SetChildrenCanvasSetup(Object& root) {
    const bool isNarrow = iPhoneScreen::CurrentAspect() < iPhoneScreen::BaseAspect();
    for (const auto& scaler : root.GetAllInChildren<CanvasScaler>(Search::IncludeInactive)) {
        // A screen of exactly the base aspect matches by height.
        scaler->match = isNarrow ? ScreenMatch::Width : ScreenMatch::Height;
        scaler->GetObject().SetLocalScale(Vec3(1));
    }
}

void SetChildrenButtonInteractable(Object& root, bool interactable) {
    // The search leaves out inactive objects, so a button that is hidden now keeps its old setting
    // when it is shown later.
    for (const auto& button : root.GetAllInChildren<Button>()) {
        button->interactable = interactable;
    }
}

void SetChildrenButtonEnable(Object& root, bool enable) {
    for (const auto& button : root.GetAllInChildren<Button>()) {
        button->SetEnabled(enable);
    }
}

std::vector<Ref<Graphic>> ImagesAndTexts(Object& root) {
    auto found = root.GetAllInChildren<Graphic>(Search::IncludeInactive);
    // Other kinds of graphic are dropped, so the colour and alpha functions below leave them as
    // they are.
    std::erase_if(found, [](const Ref<Graphic>& graphic) { return !graphic.As<Image>() && !graphic.As<Text>(); });
    return found;
}

void SetChildrenImageAndTextColor(Object& root, Color color) {
    for (const auto& graphic : ImagesAndTexts(root)) {
        // Replaces the alpha too, and the former colour isn't kept. A caller that wants to undo a
        // tone-down must remember the colours.
        graphic->color = color;
    }
}

void SetChildrenImageAndTextToneDown(Object& root) {
    constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
    SetChildrenImageAndTextColor(root, Grey);
}

void SetChildrenImageAndTextAlpha(Object& root, float alpha) {
    for (const auto& graphic : ImagesAndTexts(root)) {
        graphic->SetAlpha(alpha);
    }
}

void SetMyselfAndChildToolkitSpriteColor(Object& root, Color color) {
    for (const auto& sprite : root.GetAllInChildren<SpriteRenderer>()) {
        sprite->color = color;
    }
}

DIRECTION_4 RadianToDirection4(float radian) {
    constexpr float NearDiagonal = 45;
    constexpr float FarDiagonal = 135;
    // The borders belong to one side each: 45 is RIGHT, -45 is DOWN, 135 is UP, and -135 is LEFT,
    // as are 180 and -180.
    if (radian <= -FarDiagonal || radian > FarDiagonal) return DIRECTION_4::LEFT;
    if (radian <= -NearDiagonal) return DIRECTION_4::DOWN;
    return radian <= NearDiagonal ? DIRECTION_4::RIGHT : DIRECTION_4::UP;
}

Routine PlayAnimation(Ref<Animator> anim, std::string state, Callback<void()> callback) {
    return PlayState(anim, std::move(state), std::nullopt, std::move(callback));
}

Routine PlayAnimationFromTop(Ref<Animator> anim, std::string state, Callback<void()> callback) {
    return PlayState(anim, std::move(state), 0, std::move(callback));
}

Routine SkipAnimationToEnd(Ref<Animator> anim, std::string state, Callback<void()> callback) {
    return PlayState(anim, std::move(state), 1, std::move(callback));
}

void SetRowSize(Text& text, int widthCharaMax) {
    // A little slack keeps rounding from pushing a row's last character into the next.
    constexpr float Slack = 0.5f;
    if (widthCharaMax <= 0) return;
    const float rowWidth = text.size * static_cast<float>(widthCharaMax) + Slack;
    Object& object = text.GetObject();
    // Must run before the width changes, as it needs the old one. With size 20, 10 characters and
    // a width of 401, the row is 200.5 wide and the x scale doubles, so the text covers the same
    // space.
    object.SetLocalScale(object.LocalScale() * Vec3(text.GetRect().Width() / rowWidth, 1, 1));
    text.GetRect().SetWidth(rowWidth);
}

void SetTextAndRowSize(const Ref<Text>& text, int widthCharaMax, const std::string& message) {
    if (!text) return;
    // A count of 0 or less leaves the size alone, but the message is still set.
    SetRowSize(*text, widthCharaMax);
    text->SetText(message);
}

} // namespace MenuUtility
