#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
} // namespace engine

/// The root of a telop, which plays its animation.
class TelopBehaviour : public Component {
public:
    void SetAnimeStateName(std::string parameterName) { m_ParameterName = std::move(parameterName); }
    void SetParameterInt(int parameterInt) { m_ParameterInt = parameterInt; }

    /// Plays the state that has the parameter's name.
    virtual void SetAnimationPlay();
    /// Sets the parameter on every animator of the telop.
    virtual void SetAnimationPlay(int parameterInt);
    /// A telop without an animator plays for ever.
    virtual bool IsAnimationPlay() const;

    void OnCreated() override;

private:
    DESCRIBED;

    std::string m_ParameterName = "AnimState";
    int m_ParameterInt = 1;
    Ref<Animator> m_StateMachine;
};

class TelopMissionOccured : public TelopBehaviour {};

/// Drives and watches all the animators under a root.
namespace TelopTransition {

inline constexpr auto m_DefaultParameterName = "Open";

void TelopAnimationPlay(const Ref<Object>& root, std::string_view parameterName, int parameterInt);
bool IsTelopAnimationPlay(const Ref<Object>& root);

} // namespace TelopTransition
