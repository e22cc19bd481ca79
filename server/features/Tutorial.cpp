// The end of the tutorial, and how far a player has come in it.
#include "server/Feature.h"
#include "server/player/Turns.h"

namespace server {
namespace {

/// No call reports the tutorial's steps, so its progress is the number of turns played before it ended. The
/// tutorial's table names, for each turn, the step at which a new start resumes.
void CountTutorialTurn(Player& player, const TurnReport&, Json&) {
    Profile& profile = player.State<Profile>();
    if (!profile.isTutorialFinished) ++profile.tutorialNumber;
}

Json EndTutorial(Call& call) {
    call.Caller().State<Profile>().isTutorialFinished = true;
    return Json::object();
}

const OnTurnEnd countTutorialTurn("tutorial", CountTutorialTurn);

const Route routes[] = {{"tutorial/end", EndTutorial}};

} // namespace
} // namespace server
