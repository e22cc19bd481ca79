#pragma once

#include "data/defs/MotionType.h"
#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

namespace engine {
class Animator;
} // namespace engine
class GridPanel;

/// A piece that stands on a cell of the map and walks from cell to cell.
class CharacterPieceBase : public Component {
public:
    using MotionType = ::MotionType;
    using Route = std::vector<App::Vector2i>;
    enum class Type { Undefined = -1, MyPlayer, Rosamel, Friend, MapCharacter };

    /// Where a piece on that cell is under the field's root. `offset` 1 to 4 is one of the cell's corners. What stands
    /// further up the map is further away.
    static Vec3 StandingPoint(App::Vector2i cell, int offset = 0);

    /// Puts it on its first panel.
    virtual void Initialize(const GridPanel& panel);
    void PlaceOn(App::Vector2i cell);
    GridPanel* GetGridPanel() const;
    float HalfHeight() const { return m_halfheight; }
    void SetActive(bool active) { GetObject().SetActive(active); }

    /// Starts the walk along `route`, which begins with the cell after this one.
    void GoToRoute(Route route, bool isForceStop);
    void GoToGrid(App::Vector2i cell);
    bool IsWalking() const { return m_Walk.IsRunning(); }

    void ChangeAnimation(MotionType motion) { MotionSet(motion); }
    /// Whether a motion is still playing.
    bool MotionWait() const;
    /// Plays a motion to its end.
    Routine PlayMotion(MotionType motion);
    void ChangeDirection(Vec2 direction) { DirectionSet(direction); }

    Callback<void(CharacterPieceBase&)> OnMoveGridEnd;
    /// Once for each walk, after the landing panel's event has been pushed.
    Callback<void(CharacterPieceBase&, bool isForceStop)> OnMoveEnd;
    Type CharacterType = Type::Undefined;
    /// Setting it does not move the object.
    App::Vector2i Position;

protected:
    /// One step.
    virtual Routine MovePosition(App::Vector2i next, float speed, int offset);
    /// The whole walk.
    virtual Routine PlayMoving(Route route, bool isForceStop);
    virtual void DirectionSet(Vec2 direction) { m_Direction = direction; }
    virtual void MotionSet(MotionType) {}

    void AttachBody(const Ref<Object>& model, const Ref<Object>& parent);
    bool FacesRight() const { return m_Direction.x >= 0; }

    Ref<Object> m_Body;
    Ref<Animator> m_Animator;
    float m_halfheight = 0.5f;
    /// Map units a second.
    float m_MoveSpeed = 5;
    Vec2 m_Direction{0};

private:
    /// Runs a walk or a step as the piece's one movement.
    void ExecuteTask(Routine routine);

    RoutineHandle m_Walk;
};
