#pragma once

#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

// The steps of a turn travel as messages. Every enabled component of the addressed object that implements a message's
// interface runs it within the sender's call; since a turn state is enabled only in its own time, it hears no others.
//
//     BoardMessage::ToController(&ISugorokuAreaOpenEvent::OnAreaOpen, level, cities);

class CharacterPieceBase;
class GridPanel;
class GridPanelButton;
struct SelectCityData;

namespace MasterData {
struct MasterBoardItemData;
}

// To the controller object.

struct ISugorokuDiceEventShot {
    virtual ~ISugorokuDiceEventShot() = default;
    virtual void OnShot() = 0;
};

struct ISugorokuDiceEventDecide {
    virtual ~ISugorokuDiceEventDecide() = default;
    virtual void OnDecide(const std::vector<int>& values) = 0;
};

/// A tap or a hold on a panel. The interval is the seconds since the touch began.
struct ISugorokuSelectGridHandler {
    virtual ~ISugorokuSelectGridHandler() = default;
    virtual void OnSelectGrid(GridPanel* panel, float tapInterval) = 0;
};

/// The same for a shop that stands off the roads.
struct ISugorokuTapGridHandler {
    virtual ~ISugorokuTapGridHandler() = default;
    virtual void OnTapGrid(Ref<GridPanelButton> panelButton, float tapInterval) = 0;
};

struct ISugorokuSelectUseItemEvent {
    virtual ~ISugorokuSelectUseItemEvent() = default;
    virtual void OnUseItem(const MasterData::MasterBoardItemData& itemData) = 0;
};

struct ISugorokuSelectUseWarpItemEvent {
    virtual ~ISugorokuSelectUseWarpItemEvent() = default;
    virtual void OnUseWarpItem(const SelectCityData& selectCityData) = 0;
};

struct ISugorokuAreaOpenEvent {
    virtual ~ISugorokuAreaOpenEvent() = default;
    virtual void OnAreaOpen(int areaLevel, const std::vector<int>& newDist) = 0;
};

struct ISugorokuDistinationShuffle {
    virtual ~ISugorokuDistinationShuffle() = default;
    virtual void OnDistinationShuffle() = 0;
};

struct IAppReviewInvite {
    virtual ~IAppReviewInvite() = default;
    virtual void OnAppReviewInvite() = 0;
};

/// Darkens every lit panel but the one at `pos`.
struct ISugorokuLightOffGridForTutorial {
    virtual ~ISugorokuLightOffGridForTutorial() = default;
    virtual void OnLightOffGridForTutorial(App::Vector2i pos) = 0;
};

struct IRenewDistinationEvent {
    virtual ~IRenewDistinationEvent() = default;
    virtual void OnRenewDistination(int removeCity, int renewCity) = 0;
};

struct IFriendArrivedMultiDistination {
    virtual ~IFriendArrivedMultiDistination() = default;
    virtual void OnFriendArrivedMultiDist(Ref<CharacterPieceBase> character, App::Vector2i pos) = 0;
};

// To all managers.

struct ISetMultiDistinationEvent {
    virtual ~ISetMultiDistinationEvent() = default;
    virtual void OnSetMultiDistination() = 0;
};

struct IDeleteMultiDistinationEvent {
    virtual ~IDeleteMultiDistinationEvent() = default;
    virtual void OnDeleteMultiDistination() = 0;
};

// To all pieces.

struct IMoveMapCharacterEvent {
    virtual ~IMoveMapCharacterEvent() = default;
    virtual void OnMapCharacterMove() = 0;
};

struct IMoveFriendEvent {
    virtual ~IMoveFriendEvent() = default;
    virtual void OnFriendMove() = 0;
};

struct IMoveEndFriendEvent {
    virtual ~IMoveEndFriendEvent() = default;
    virtual void OnFriendMoveEnd() = 0;
};

struct IMoveNPCEvent {
    virtual ~IMoveNPCEvent() = default;
    virtual void OnNPCMove() = 0;
};

/// Never sent: the turn loop calls the controllers of the pieces itself, in a fixed order.
struct ISugorokuPartTurnEnd {
    virtual ~ISugorokuPartTurnEnd() = default;
    virtual void OnTurnEnd() = 0;
};

/// To the dice object.
struct ISugorokuDiceRequestHandler {
    virtual ~ISugorokuDiceRequestHandler() = default;
    /// Spin, throw, and stop spinning without a throw.
    virtual void OnRoll() = 0;
    virtual void OnShot() = 0;
    virtual void OnCancel() = 0;
    virtual void SetItem(int masterID) = 0;
    virtual void OnDestroyDice() = 0;
    /// Hide the dice while the board is a still picture, and show them again.
    virtual void OnDrawOff() = 0;
    virtual void OnDrawOn() = 0;
};

/// Sends the messages. One that finds no object or no handler is dropped.
namespace BoardMessage {

inline constexpr const char* ManagerTag = "GameManager";
inline constexpr const char* PieceTag = "Player";

/// The active managers' objects of that name.
std::vector<Ref<Object>> ManagersNamed(std::string_view name);

template <class Interface, class Operation>
void To(const std::vector<Ref<Object>>& objects, Operation Interface::* operation, const auto&... arguments) {
    for (const Ref<Object>& object : objects) {
        if (object) object->Send<Interface>([&](Interface& receiver) { (receiver.*operation)(arguments...); });
    }
}

void ToController(auto operation, const auto&... arguments) {
    To(ManagersNamed("GameSceneController"), operation, arguments...);
}

void ToDice(auto operation, const auto&... arguments) {
    To(ManagersNamed("DiceShotManager"), operation, arguments...);
}

void ToManagers(auto operation, const auto&... arguments) {
    To(FindObjectsWithTag(ManagerTag), operation, arguments...);
}

void ToPieces(auto operation, const auto&... arguments) {
    To(FindObjectsWithTag(PieceTag), operation, arguments...);
}

} // namespace BoardMessage
