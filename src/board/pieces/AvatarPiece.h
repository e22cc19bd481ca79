#pragma once

#include "board/pieces/CharacterPieceBase.h"

class AvatarCordeSelector;

/// A piece whose body is a dressed avatar: the player's own, or a friend's.
class AvatarPiece : public CharacterPieceBase {
public:
    void Initialize(const GridPanel& panel) override;

    Ref<AvatarCordeSelector> cordeSelector() const { return m_CordeSelector; }
    /// It has been knocked over.
    bool IsDown() const;

protected:
    void MotionSet(MotionType motion) override;

private:
    DESCRIBED;

    void Stand();
    /// Sets the bool of the side that it faces, "Walk_R" or "Walk_L" for instance, and clears the other.
    void SetSided(const std::string& stem);

    Ref<Object> m_Model;
    Ref<AvatarCordeSelector> m_CordeSelector;
};
