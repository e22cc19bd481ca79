/*
 * Translates motion requests into the animator's triggers and bools for a dressed avatar. One-off
 * motions are triggers, while walking, lying down and the happy loop are bools that hold until
 * something clears them. Most motions therefore pass through Stand first, and gestures skip it.
 * Initialize has to come before any motion, because it finds both the animator and the outfit
 * selector.
 */
#include "board/pieces/AvatarPiece.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "outfits/AvatarCordeSelector.h"

DESCRIBE(AvatarPiece, Component) {
    FIELD(m_Model);
}

namespace {

/// The motions that start from standing, by their triggers.
const std::map<MotionType, const char*> StandingTriggers = {
    {MotionType::Happy, "Happy"},     {MotionType::FriendCross, "Happy"}, {MotionType::Sad, "Sad"},
    {MotionType::Corde01, "Coord01"}, {MotionType::Corde02, "Coord02"},   {MotionType::Corde03, "Coord03"},
};

/// The gestures of talks, which leave the facing as it is.
const std::map<MotionType, const char*> GestureTriggers = {
    {MotionType::DemoTalk1, "Talk1"},   {MotionType::DemoTalk2, "Talk2"},   {MotionType::DemoCry, "Cry"},
    {MotionType::DemoJoy, "Joy"},       {MotionType::DemoWorry, "Worry"},   {MotionType::DemoTerrible, "Terrible"},
    {MotionType::DemoOops, "Oops"},     {MotionType::DemoIdle, "Idle"},     {MotionType::DemoHappy, "Happy"},
    {MotionType::DemoLaugh, "Laugh"},   {MotionType::DemoSad, "Sad"},       {MotionType::DemoTut, "Tut"},
    {MotionType::DemoRegret, "Regret"}, {MotionType::DemoPrease, "Prease"}, {MotionType::DemoIdle2, "StandIdle"},
    {MotionType::DemoPicture, "Photo"},
};

} // namespace

void AvatarPiece::Initialize(const GridPanel& panel) {
    // The body comes first, since the selector is looked up on it.
    AttachBody(m_Model, GetObject());
    m_CordeSelector = m_Body->Get<AvatarCordeSelector>();
    CharacterPieceBase::Initialize(panel);
}

// The bools outlast the fall itself: Stand leaves them alone, and only MotionType::Up clears them.
bool AvatarPiece::IsDown() const {
    return m_Animator && (m_Animator->GetBool("Down_R") || m_Animator->GetBool("Down_L"));
}

void AvatarPiece::MotionSet(MotionType motion) {
    if (!m_Animator) return;
    if (GestureTriggers.contains(motion)) return m_Animator->SetTrigger(GestureTriggers.at(motion));
    switch (motion) {
    case MotionType::Walk:
        // A happy motion, playing or still requested, is not cut short by a walk. The piece goes
        // on moving, as only the animation request is dropped.
        if (m_Animator->StateName() == "Happy" || m_Animator->GetBool("Happy")) return;
        // Stand is not needed here, because SetSided writes both walk bools itself.
        m_Animator->SetBool("HappyLoop", false);
        return SetSided("Walk");
    case MotionType::Down: Stand(); return SetSided("Down");
    case MotionType::Up:
        Stand();
        m_Animator->SetBool("Down_R", false);
        return m_Animator->SetBool("Down_L", false);
    case MotionType::HappyLoop: Stand(); return m_Animator->SetBool("HappyLoop", true);
    // A motion without a trigger, such as Idle, just ends the walk or the loop.
    default:
        Stand();
        if (StandingTriggers.contains(motion)) m_Animator->SetTrigger(StandingTriggers.at(motion));
    }
}

void AvatarPiece::Stand() {
    m_CordeSelector->DirectionSet(false, false);
    for (const char* name : {"HappyLoop", "Walk_L", "Walk_R"}) {
        m_Animator->SetBool(name, false);
    }
}

// The selector and the bools are set from the same facing, so outfit and animation agree. A
// direction with x = 0 counts as right: for "Walk" it sets Walk_R and clears Walk_L.
void AvatarPiece::SetSided(const std::string& stem) {
    m_CordeSelector->DirectionSet(FacesRight(), false);
    m_Animator->SetBool(stem + "_R", FacesRight());
    m_Animator->SetBool(stem + "_L", !FacesRight());
}
