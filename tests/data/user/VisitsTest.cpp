/*
 * Exercises loading another player's data for a visit. AnsweredManager replaces the server request
 * with a reply that arrives a frame later, which lets a test act while the load is still running.
 * The profile is known from the start, and the reply adds the map to it.
 */
#include "tests/data/user/UserDataTest.h"

#include "data/user/FriendMap.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/wire/PlayerProfile.h"

namespace {

/// Gets `answer` one frame after it has asked.
class AnsweredManager : public OtherUserDataManager {
public:
    std::shared_ptr<FriendMap> answer = std::make_shared<FriendMap>();
    int requests = 0;

protected:
    RoutineOf<std::shared_ptr<FriendMap>> RequestFriendMap(std::string) override {
        ++requests;
        // Suspending here keeps the load pending until the next Pass(0). The answer is read only
        // after that, so a test may still change it in between.
        co_await NextFrame();
        co_return answer;
    }
};

class Visits : public UserDataTest {
protected:
    Ref<AnsweredManager> others = Object::Create("Others")->Add<AnsweredManager>();
    // The outfit keys are text: "1" ends up as wear set 1, while "x" is no number and must not
    // upset the load.
    PlayerProfile host{.user_info = {.user_id = "7", .user_name = "みけ"},
                       .FriendStatus = 1,
                       .corde_info = {.CordeList = {{"1", {42}}, {"3", {9}}, {"x", {9}}}}};
};

} // namespace

TEST_F(Visits, OneLoadAddsTheMapToTheKnownProfile) {
    others->answer->decoInfo.emplace_back(50000001, 3).Position = {12, 34};
    others->answer->harvestList = {1, 2};
    others->LoadUserData(host);
    // The first load is still waiting for its frame, so this call must not send a second request.
    others->LoadUserData(host);
    EXPECT_FALSE(others->IsLoadedUserData("7"));
    Pass(0);

    ASSERT_TRUE(others->IsLoadedUserData("7"));
    EXPECT_EQ(others->requests, 1);
    const auto player = others->GetUserData("7");
    EXPECT_TRUE(player->IsFriend());
    EXPECT_EQ(player->Profile().AvatarWearGet(0)[0], 0);
    EXPECT_EQ(player->Profile().AvatarWearGet(1)[0], 42);
    EXPECT_TRUE(player->Board().IsAreaOpened(AreaDefs::Region::All));
    EXPECT_TRUE(player->Board().IsHaveFieldOwnership(12034));
    // The list held 1 and 2, so this brings one new id and makes three distinct ones. The expected
    // 2 is neither of those figures.
    player->AddHarvestedDecoID({2, 3});
    EXPECT_EQ(player->LastHarvestCount(), 2);
}

TEST_F(Visits, AClearedOrFailedLoadLeavesNobody) {
    others->LoadUserData(host);
    // The request is still in flight here, and its late answer must not bring the player back.
    others->AllClear();
    Pass(0);
    EXPECT_TRUE(others->GetLoadedUserDataId().empty());

    others->answer = nullptr;
    others->LoadUserData(host);
    Pass(0);
    // One request for the cleared load and one for the failed load; a null answer is not asked for
    // again.
    EXPECT_EQ(others->requests, 2);
    EXPECT_EQ(others->GetUserData("7"), nullptr);
    EXPECT_FALSE(others->IsLoadingUserData("7"));
}
