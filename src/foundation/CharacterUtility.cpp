/*
 * Builds a character's body from its template and turns a motion into animator parameters.
 * CreateInstance keeps the new body hidden for a frame before it scales, triggers and layers it.
 * PlayMotion fires talk motions alone and lets other motions reset bools.
 */
#include "foundation/CharacterUtility.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace CharacterUtility {
namespace {

using enum MotionType;
using Triggers = std::map<MotionType, std::string_view>;

/// These are played standing still.
const Triggers Gestures{
    {Happy, "Happy"}, {Sad, "Sad"}, {Corde01, "Coord01"}, {Corde02, "Coord02"}, {Corde03, "Coord03"}};

/// These leave a walk as it is.
const Triggers TalkMotions{
    {DemoTalk1, "Talk1"},   {DemoTalk2, "Talk2"},       {DemoCry, "Cry"},       {DemoJoy, "Joy"},
    {DemoWorry, "Worry"},   {DemoTerrible, "Terrible"}, {DemoOops, "Oops"},     {DemoIdle, "Idle"},
    {DemoHappy, "Happy"},   {DemoLaugh, "Laugh"},       {DemoSad, "Sad"},       {DemoTut, "Tut"},
    {DemoRegret, "Regret"}, {DemoPrease, "Prease"},     {DemoPicture, "Photo"},
};

} // namespace

Routine CreateInstance(int characterId, Ref<Object> parent, Vec3 size, std::string triggerName) {
    const Ref<Object> body = MenuUtility::CreateObject(FindTemplate("NPC" + std::to_string(characterId)), parent);
    if (!body) co_return;
    body->SetActive(false);
    co_await NextFrame();
    // The body may have been destroyed during the frame of waiting, so it is checked a second
    // time.
    if (!body) co_return;

    body->SetActive(true);
    body->SetLocalScale(size);
    const Ref<Animator> animator = body->Get<Animator>();
    if (animator && !triggerName.empty()) animator->SetTrigger(triggerName);
    if (parent) MenuUtility::SetLayerChildren(*body, parent->Layer());
}

void PlayMotion(MotionType motion, const Ref<Animator>& animator) {
    if (!animator) return;
    // Returning here keeps the bools untouched, so a character that walks goes on walking while it
    // talks.
    if (TalkMotions.contains(motion)) return animator->SetTrigger(TalkMotions.at(motion));

    animator->SetBool("HappyLoop", motion == HappyLoop);
    // Up clears HappyLoop and the Down bools but leaves the walk bools as they are.
    if (motion == Up) {
        animator->SetBool("Down_R", false);
        animator->SetBool("Down_L", false);
        return;
    }
    // A motion that gets this far, other than Walk, ends a walk.
    animator->SetBool("Walk_R", motion == Walk);
    animator->SetBool("Walk_L", false);
    if (Gestures.contains(motion)) animator->SetTrigger(Gestures.at(motion));
}

} // namespace CharacterUtility
