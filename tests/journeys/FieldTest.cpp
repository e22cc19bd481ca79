#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

constexpr int GardenHouse = 51000002;

class FieldJourney : public BoardJourney {
protected:
    static void Give(server::Player& player, int masterId, int count) {
        for (int copy = 0; copy < count; ++copy) {
            player.State<server::Decorations>().Add(masterId, player.game.now);
        }
    }

    void OpenList(const std::function<void(server::Player&)>& setUp) {
        StartTurns(setUp);
        Tap("toDeco");
        WaitUntil("the open list", [] { return IsTextShown("もちもの"); });
        Wait(1);
    }
};

TEST_F(FieldJourney, Probe) {
    OpenList([](server::Player& player) {
        Give(player, GardenHouse, 2);
        player.State<server::Wallet>().apples = 60;
    });
    Tap("(2)");
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        const auto c = FieldMapController::Instance()->Cursol();
        ADD_FAILURE() << frame << " active " << c->IsActive() << " screen " << c->screenPos.x << "," << c->screenPos.y
                      << " pos " << FieldMapController::Instance()->DecoCursolPosition().x;
    }
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    const auto& map = FieldMapController::Instance();
    const auto cursor = map->Cursol();
    const Vec3 world = cursor->worldPos;
    const Vec3 screen = cursor->screenPos;
    const Vec2 centre = GameCameraController::Instance()->ViewCentre();
    ADD_FAILURE() << "world " << world.x << "," << world.y << " screen " << screen.x << "," << screen.y << " centre "
                  << centre.x << "," << centre.y << " cell " << cursor->gridPos.x << "," << cursor->gridPos.y
                  << " map " << map->GetObject().LocalPosition().x << "," << map->GetObject().LocalPosition().y
                  << " mapworld " << map->GetObject().WorldPosition().x << "," << map->GetObject().WorldPosition().y
                  << " cost " << cursor->builtCost;
    Look("Probe");
}

} // namespace
