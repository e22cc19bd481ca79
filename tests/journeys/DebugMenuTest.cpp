/*
 * Drives the debug menu through its own buttons and input fields, then checks the live user data
 * behind it. A test opens the menu on a running board, taps a link to a page, changes something
 * there and reads the profile, item or mission data back. The profile test goes one step further
 * and reads the settings store after Save, since the live profile alone would not show that
 * anything was stored.
 */
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "tests/support/BoardJourney.h"

namespace {

using testing::HasSubstr;

/// The debug menu of a development build, opened with F12 on the board.
class DebugMenuJourney : public BoardJourney {
protected:
    // `setUp` goes to StartTurns, so the account is prepared before the key opens the menu.
    void Open(const std::function<void(server::Player&)>& setUp = {}) {
        StartTurns(setUp);
        PressKey(Key::Debug);
        Step();
    }

    /// Types into the input field of the page that comes NUMBER-th, from 0.
    void TypeInto(size_t number, const std::string& text) {
        // Fields are looked up anew on every call, so the number counts those of the page now
        // open. A failed assertion leaves this helper but not the calling test.
        const auto fields = FindAll("Input");
        ASSERT_LT(number, fields.size());
        Tap(fields[number]);
        // Selecting everything first makes the text replace the old value instead of joining it.
        PressKey(Key::SelectAll);
        Type(text);
        PressKey(Key::Enter);
    }

    static std::string StoredProfile() { return Service<SettingsStore>().GetString("profileData"); }
};

TEST_F(DebugMenuJourney, TheProfilePageTakesWholeNumbersAndSaveStoresThem) {
    Open();
    for (const char* link : {"ユーザー情報", "建物", "アイテム", "結晶", "テキストチェック", "強制設定", "強制移動",
                             "ミッション", "Save", "Exit"}) {
        EXPECT_TRUE(ReachOf(link).point) << link;
    }
    Look("DebugMenuTop");
    MyProfile().m_UserLevel = 1;
    Tap("ユーザー情報");
    EXPECT_TRUE(IsTextShown("User Profile"));
    Look("DebugMenuProfile");
    Tap("▲");
    EXPECT_EQ(MyProfile().m_UserLevel, 2);
    // From 2, three presses would reach -1; the button stops at 0, whereas typing below accepts
    // -5.
    for (int press = 0; press < 3; ++press) {
        Tap("▼");
    }
    EXPECT_EQ(MyProfile().m_UserLevel, 0);
    TypeInto(0, "abc");
    EXPECT_EQ(MyProfile().m_UserLevel, 0);
    TypeInto(0, "-5");
    EXPECT_EQ(MyProfile().m_UserLevel, -5);

    Tap("戻る");
    Tap("Save");
    EXPECT_THAT(StoredProfile(), HasSubstr("\"m_UserLevel\":-5"));
    Tap("Exit");
    EXPECT_FALSE(IsTextShown("Debug Menu"));
}

TEST_F(DebugMenuJourney, TheItemListKeepsOneRowMoreThanItShowsAndAnUnknownItemIsNamedSo) {
    Open();
    for (int id = 0; id < 100; ++id) {
        MyItems().InsertBoardItem(100'011 + id, 1);
    }
    Tap("アイテム");
    const auto lists = FindAll("List");
    ASSERT_EQ(lists.size(), 1u);
    const Ref<Object> content = lists.front()->FindDescendant("Content");
    const auto rows = content->Children();
    const float listHeight = lists.front()->Get<RectTransform>()->Height();
    const float rowHeight = rows.front()->Get<RectTransform>()->Height();
    // For example, a list 500 high with rows of 80 gives ceil(6.25) + 1 = 8 rows.
    EXPECT_EQ(static_cast<float>(rows.size()), std::ceil(listHeight / rowHeight) + 1);
    EXPECT_LT(rows.size(), MyItems().BoardItemList().size());
    Look("DebugMenuItems");

    // A second argument of 0 brings the last item into view, 1 the first.
    lists.front()->Get<ScrollView>()->SetNormalizedPosition(1, 0);
    Step(2);
    const int last = MyItems().BoardItemList().back().MasterId;
    EXPECT_TRUE(IsTextShown(std::to_string(last)));
    lists.front()->Get<ScrollView>()->SetNormalizedPosition(1, 1);
    Step(2);
    EXPECT_TRUE(IsTextShown(std::to_string(MyItems().BoardItemList().front().MasterId)));

    const size_t before = MyItems().BoardItemList().size();
    Tap("追加");
    EXPECT_EQ(MyItems().BoardItemList().size(), before + 1);
    // Nothing was typed on this page, so the new entry carries id 0.
    EXPECT_EQ(MyItems().BoardItemList().back().MasterId, 0);
}

TEST_F(DebugMenuJourney, AStoryMissionClearsTheOnesBeforeItUnlessItStandsAlone) {
    Open();
    Tap("ミッション");
    TypeInto(0, "7110005");
    Tap("追加");
    for (int id = 7'110'001; id <= 7'110'004; ++id) {
        const auto mission = MyMissions().MissionGet(id);
        ASSERT_TRUE(mission) << id;
        EXPECT_TRUE(mission->IsClear && mission->IsRewardReceived && !mission->IsVisible) << id;
    }
    // Asserted first because the next line dereferences the mission.
    ASSERT_TRUE(MyMissions().MissionGet(7'110'005));
    EXPECT_TRUE(MyMissions().MissionGet(7'110'005)->IsVisible);
    Look("DebugMenuMissions");

    TypeInto(0, "7110010");
    Tap("単独追加");
    EXPECT_TRUE(MyMissions().MissionGet(7'110'010));
    // The earlier chain ended at 7110005, so 7110009 would exist only if this button had filled in
    // predecessors too.
    EXPECT_FALSE(MyMissions().MissionGet(7'110'009));
}

} // namespace
