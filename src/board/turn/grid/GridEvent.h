#pragma once

#include "data/master/map/MasterMapGridData.h"
#include "foundation/Engine.h"

class CharacterPieceBase;

/// What happens on a panel. The class of a grid type is named "Grid" + the type + "Event". Each operation gives a task
/// for the board's stack, which by default does nothing for a frame.
class GridEvent : public Component {
public:
    /// Empty for a grid type that has no event.
    static Ref<GridEvent> CreateGridEvent(Object& obj, const MasterData::MasterMapGridData& gridData);

    virtual bool isForceStop() const { return false; }
    virtual void Initialize(const MasterData::MasterMapGridData& gridData) { m_gridData = gridData; }

    /// A walk was forced to stop here.
    virtual Routine ExecuteTrap();
    /// The player's walk ends here.
    virtual Routine Execute();
    /// A friend's or the rival's walk ends here.
    virtual Routine ExecuteNPC(Ref<CharacterPieceBase> characterPiece);
    /// The panel was touched for `tapInterval` seconds; with `isNowStop` the player stands on it.
    virtual Routine ExecuteTouch(bool isNowStop, float tapInterval);

    const MasterData::MasterMapGridData& GridData() const { return m_gridData; }
    MasterData::GridType gridType() const { return m_gridData.type; }
    const std::string& Parameter() const { return m_gridData.parameter; }

protected:
    int MapId() const { return App::ToMapId(m_gridData.pos); }
    /// Most panels do nothing at the end of a lucky card's extra walk.
    static bool IsExtraWalk();
    /// Uses the panel up until the next destination is reached. That destroys its event.
    static void Spend(MasterData::MasterMapGridData panel);

    MasterData::MasterMapGridData m_gridData;
};
