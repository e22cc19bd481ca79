/*
 * Stands outfits and characters over the board and checks their pictures and animations. The part
 * templates are first compared with the flags in the master data; then 20 bodies are set in a grid
 * and sent through one animation together. They stay in one list, whose size also gives each
 * character its place behind the seven outfits.
 */
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "outfits/AvatarCordeSelector.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

using People = BoardJourney;

constexpr int Columns = 7;

/// Stands a body in a grid over the board.
Ref<Object> LineUp(const std::string& name, int place) {
    const auto piece = FindAll("MyPlayer").at(0);
    // Place 0 lands at x -5.7, y 2.0 and place 6 at x 5.7; place 7 begins the next row at y -0.1.
    const Vec3 offset(1.9f * (place % Columns - 3), 2.0f - 2.1f * (place / Columns), -100);
    const auto body = InstantiateTemplate(name, piece);
    body->SetLocalPosition(offset);
    MenuUtility::SetLayerChildren(*body, piece->Layer());
    return body;
}

TEST_F(People, EveryPartHasItsPicturesAndEveryBodyComesBackToIdle) {
    StartTurns();
    for (const int id : Master().GetMasterCordeIdList()) {
        const auto& flags = Master().GetMasterCordeData(id)->PartsElement;
        for (int element = 0; element < AvatarDefs::PartsElementNum; ++element) {
            const std::string name =
                "AVT" + std::to_string(id) + "_" + EnumName(static_cast<AvatarDefs::PartsElement>(element));
            // Compares both ways: a flagged part without a template fails, and so does a template
            // for a part that is not flagged.
            EXPECT_EQ(static_cast<bool>(FindTemplate(name)), flags[element] == 1) << name;
        }
    }

    std::vector<Ref<Object>> bodies;
    for (int series = 0; series < Columns; ++series) {
        bodies.push_back(LineUp("AvatarBody", series));
        // The last id wraps round: series 6 gets 6000013 again, as series 0 did.
        bodies.back()->Get<AvatarCordeSelector>()->Initialize(
            Master().GetMasterCordeSerieseData(700001 + series)->CategoryElementId,
            OutfitParts{6000006 + series, 0, 6000013 + series % 6});
    }
    for (const int id : {1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        bodies.push_back(LineUp("NPC" + std::to_string(300000 + id), static_cast<int>(bodies.size())));
    }
    Look("People");

    for (const auto& body : bodies) {
        body->Get<Animator>()->SetTrigger("Happy");
    }
    // The bodies must still be in the triggered state after this wait, and back in Idle after one
    // more second.
    Wait(0.3f);
    Look("PeopleHappy");
    EXPECT_EQ(bodies.back()->Get<Animator>()->StateName(), "Happy");
    Wait(1);
    for (const auto& body : bodies) {
        EXPECT_EQ(body->Get<Animator>()->StateName(), "Idle") << body->Name();
    }
}

} // namespace
