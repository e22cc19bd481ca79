#pragma once

#include "tools/rig/BoardPlay.h"

#include <random>

class UserDecopartsData;

/// Decorates as a player does between two throws: buys decorations at the station where the piece stands, places
/// what is stored from the decoration phase, harvests the ripe balloons, and now and then strengthens a placed
/// decoration with a stored copy of it. The story opens its regions for the happy points that the decorations bring.
///
/// Each step gives up quietly when the game does not answer as hoped, as after a failed call: the soak's own waits
/// then answer whatever dialog is left.
class Decorator {
public:
    Decorator(Rig& rig, BoardPlay& play, std::mt19937_64& random) : m_Rig(rig), m_Play(play), m_Random(random) {}

    /// Opens the shop of the station under the piece, and buys the dearest decoration that the wallet allows.
    void Shop();
    /// Taps the ripe balloons in view.
    void Harvest();
    /// Looks at the placed decorations one after the other, and taps the ripe balloons around each.
    void HarvestEveryTown();
    /// Places stored decorations on free land near the piece, or in the region when one is named, strengthens one now
    /// and then, and goes back to the board.
    void Decorate(AreaDefs::Region region = AreaDefs::Region::Non);

    /// Sells one stored decoration from the list of the decoration phase, and goes back to the board.
    void SellAStoredCopy();
    /// Strengthens a placed decoration that has a stored copy of itself, and goes back to the board.
    void StrengthenOnce();

    static bool IsOnStation();
    static int StoredCount();

    // The steps of arranging the towns, for the pursuits that go after one call of them.
    bool EnterDecorationPhase();
    void LeaveDecorationPhase();
    /// Brings the cell into view, with the list out of the way of the land, and taps it.
    void TapCell(App::Vector2i cell);
    /// Taps a placed decoration, and waits for its layout menu.
    bool OpenMenuOf(const UserDecopartsData& decoration);
    /// Taps the layout menu's put, and waits until the field has the answer of its call. False when put is not in
    /// reach.
    bool Put();
    void CloseLayoutMenu();

private:
    bool Await(const std::function<bool()>& condition, float patience);
    bool AwaitDialog(MenuDialogId id);
    bool TapIfInReach(std::string_view query);
    /// Takes one stored decoration from the list onto the cursor. False when none is in reach.
    bool TakeFromList();
    /// Brings the land around one of the region's stations into view, where the cursor of the next placement starts.
    void LookAtLandOf(AreaDefs::Region region);
    /// Puts the decoration of the cursor down, copy after copy, while land of the region is found and the apples
    /// last.
    void PutWhileLandIsFound(AreaDefs::Region region);
    /// Answers the question of a rare sale, the sale's window and its receipt, back to the layout menu.
    void SellTheTakenCopy();
    /// Opens the menu of a placed decoration that has a stored copy of itself, and spends the copy on it.
    void Strengthen();

    Rig& m_Rig;
    BoardPlay& m_Play;
    std::mt19937_64& m_Random;
};
