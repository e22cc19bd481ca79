/*
 * Draws the developer pages on top of DebugMenuBase, which supplies the texts, links, fields and
 * lists. The debug key opens the top page, whose links lead to pages for the profile, decorations,
 * items, crystals, missions, player position and message playback. A page method clears the last
 * page, prints its widgets and gives them lambdas that change the client's data objects at once,
 * then refresh a label or draw the page again. Typed ids and counts go through m_TypedId and
 * m_TypedCount, which pages share, so a page resets those it uses before it prints their fields.
 * List pages also hand over a row initializer, which the base calls again as rows come into view.
 */
#include "debug/DebugMenu.h"

#include "board/pieces/MapCharacterController.h"
#include "board/pieces/PlayerPiece.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterBoardItemData.h"
#include "data/master/records/MasterCrystalData.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/master/records/MasterMissionData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "debug/DebugCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Strings.h"
#include "foundation/Env.h"
#include "foundation/SceneNodeUtil.h"
#include "ui/hud/TalkCharacterManager.h"

DESCRIBE(DebugMenu, DebugMenuBase) {}

namespace {

// With FirstDebugMission at 7110000 the debug range runs from 7110000 to 7119999. Both numbers are
// multiples of 10000, so the remainder of an id by this value is also its place in the range.
constexpr int DebugMissionRange = 10000;
/// Missions from here on in each block of the debug range stand alone.
constexpr int FirstSingleMission = 9000;

/// An edit that is a whole number.
DebugMenuBase::EditAction NumberEdit(std::function<void(int)> apply) {
    // Text that gives no number is dropped, and the value set before stays in force.
    return [apply = std::move(apply)](const std::string& text) {
        if (const auto number = ParseInt(text)) apply(*number);
    };
}

// The id comes as a pointer so that a row whose master record is missing can pass null and still
// get a text.
std::string NameOr(TextCategory category, const int* nameId) {
    return nameId ? Master().GetText(category, *nameId) : "不明";
}

// Received is tested first because a mission stepped to 受領 by NextClearState has both flags set.
std::string ClearState(const UserMissionData::UserMissionInfo& mission) {
    if (mission.IsRewardReceived) return "受領";
    return mission.IsClear ? "達成" : "未達";
}

std::string Mark(const UserMissionData::UserMissionInfo& mission) {
    if (mission.IsNew) return "新規";
    return mission.IsNotice ? "更新" : "(無)";
}

// Steps 未達, 達成, 受領 and back to 未達, which as (clear, received) is (0,0), (1,0), (1,1), (0,0).
void NextClearState(UserMissionData::UserMissionInfo& mission) {
    // Both flags are read before either is written. If the new IsClear were used for
    // IsRewardReceived, a mission at (0,0) would jump straight to (1,1) and skip 達成.
    const bool wasReceived = mission.IsRewardReceived;
    const bool wasClear = mission.IsClear;
    mission.IsClear = !wasReceived;
    mission.IsRewardReceived = !wasReceived && wasClear;
}

// Steps (無), 更新, 新規 and back to (無). At 新規 both flags are set, and Mark still shows 新規 because it
// tests IsNew first.
void NextMark(UserMissionData::UserMissionInfo& mission) {
    const bool wasNew = mission.IsNew;
    const bool wasNotice = mission.IsNotice;
    mission.IsNotice = !wasNew;
    mission.IsNew = !wasNew && wasNotice;
}

} // namespace

void DebugMenu::OnStarted() {
    // Only development builds keep the menu.
    if (!App::Env::IsDebug) GetObject().Destroy();
}

void DebugMenu::Update() {
    if (Service<Input>().WasPressed(Key::Debug)) {
        if (IsShown()) {
            MenuHide();
        } else {
            // The top page is drawn anew at each opening, before the root becomes active, so the
            // page left open last time does not come back with its old numbers.
            TopMenuSetting();
            MenuShow();
        }
    }
    // The base moves list rows along with the scrolling, so it has to run whether or not the key
    // was pressed.
    DebugMenuBase::Update();
}

void DebugMenu::NewPage(const std::string& title, int x) {
    // -1 means all layers. Both calls are needed: widgets inside list rows are recorded with the
    // texts, while the lists themselves have a record of their own.
    TextClear(-1);
    ListClear(-1);
    TextPrint(x, 0, title);
}

// Callers pass a negative y, which the base counts from the bottom edge, so the link stays there
// whatever the height of the root.
void DebugMenu::BackLink(int x, int y) {
    TextLinkPrint(x, y, "戻る", [this] { TopMenuSetting(); });
}

void DebugMenu::NumberRow(int y, int fieldX, int fieldWidth, int upX, int downX, int& value, bool floor,
                          const Ref<Object>& parent) {
    // The field and both links keep this address and write through it later, so the value has to
    // live at least as long as the row. That is why the move target is a member and not a local.
    int* const shown = &value;
    const auto edit = NumberEdit([shown](int typed) { *shown = typed; });
    const Ref<TextField> field = TextInput(fieldX, y, fieldWidth, std::to_string(value), edit, 0, parent);
    // TextInput gives an empty Ref when no field could be made; the links then still change the
    // value and only the display is skipped.
    const auto show = [field, shown] {
        if (field) field->SetText(std::to_string(*shown));
    };
    TextLinkPrint(
        upX, y, "▲",
        [shown, show] {
            ++*shown;
            show();
        },
        0, parent);
    TextLinkPrint(
        downX, y, "▼",
        [shown, show, floor] {
            // A value already at 0 or below stays as it is; without the floor, as for map
            // coordinates, it may go negative.
            if (floor && *shown <= 0) return;
            --*shown;
            show();
        },
        0, parent);
}

void DebugMenu::TopMenuSetting() {
    NewPage("Debug Menu", 0);
    TextLinkPrint(2, 2, "ユーザー情報", [this] { ProfileMenuSetting(); });
    TextLinkPrint(2, 4, "建物", [this] { DecoMenuSetting(); });
    TextLinkPrint(2, 5, "アイテム", [this] { ItemsMenuSetting(); });
    TextLinkPrint(2, 6, "結晶", [this] { CrystalMenuSetting(); });
    TextLinkPrint(2, 7, "テキストチェック", [this] { TextCheck(); });
    TextLinkPrint(12, 2, "強制設定", [this] { ForceSelectSetting(); });
    TextLinkPrint(12, 3, "強制移動", [this] { ForcePlayerMove(); });
    TextLinkPrint(12, 4, "ミッション", [this] { MissionMenuSetting(); });
    // The pages change the data objects in memory, and no other link of this menu calls SaveData.
    TextLinkPrint(15, -2, "Save", [] { MyData().SaveData(); });
    TextLinkPrint(3, -2, "Exit", [this] { MenuHide(); });
}

void DebugMenu::ProfileMenuSetting() {
    UserProfileData& profile = MyProfile();
    NewPage("User Profile");
    TextPrint(2, 1, "ID");
    TextPrint(10, 1, profile.m_UserID);
    TextPrint(2, 2, "名前");
    TextPrint(10, 2, profile.m_UserName);
    TextPrint(2, 3, "レベル");
    NumberRow(3, 11, 3, 10, 13, profile.m_UserLevel, true);
    TextPrint(2, 4, "経験値");
    NumberRow(4, 11, 6, 10, 14, profile.m_NowExp, true);

    // The move count is changed through the profile's methods, not through an address, so
    // NumberRow does not fit. The label is read back from NumMove() after each click and thus
    // shows what the profile made of the change.
    TextPrint(2, 5, "残り移動回数");
    const Ref<Text> moves = TextPrint(11, 5, std::to_string(profile.NumMove()));
    const auto showMoves = [moves] {
        if (moves) moves->SetPlainText(std::to_string(MyProfile().NumMove()));
    };
    TextLinkPrint(10, 5, "▲", [showMoves] {
        MyProfile().AddMoveNum(1);
        showMoves();
    });
    TextLinkPrint(13, 5, "▼", [showMoves] {
        if (MyProfile().NumMove() > 0) MyProfile().SubMoveNum(1);
        showMoves();
    });
    TextPrint(2, 6, "最大移動回数");
    TextPrint(12, 6, std::to_string(profile.m_MaxMove));

    TextPrint(2, 7, "ワールド番号");
    const Ref<Text> world = TextPrint(11, 7, std::to_string(profile.m_PlayWorld));
    const auto showWorld = [world] {
        if (world) world->SetPlainText(std::to_string(MyProfile().m_PlayWorld));
    };
    TextLinkPrint(10, 7, "▲", [showWorld] {
        ++MyProfile().m_PlayWorld;
        showWorld();
    });
    TextLinkPrint(13, 7, "▼", [showWorld] {
        if (MyProfile().m_PlayWorld > 0) --MyProfile().m_PlayWorld;
        showWorld();
    });
    BackLink(2, -2);
}

void DebugMenu::DecoMenuSetting() {
    // Matches the "0" shown in the new field. Without it 追加 would use an id typed earlier, perhaps
    // on another page.
    m_TypedId = 0;
    NewPage("デコ情報");
    TextPrint(2, 1, "ID");
    TextInput(3, 1, 9, "0", NumberEdit([this](int id) { m_TypedId = id; }));
    TextLinkPrint(12, 1, "追加", [this] {
        MyItems().AddUserDecopartsData(m_TypedId, 1);
        // The list's item count is fixed when the page is drawn, so a new decoration needs a new
        // page to appear. This also sets the typed id back to 0.
        DecoMenuSetting();
    });
    const int owned = static_cast<int>(MyItems().GetDecopartsDataAllList().size());
    // A width of 0 reaches the right edge of the root, and a height of -3 ends three rows above
    // the bottom, which leaves room for the back link at -2.
    List(2, 2, 0, -3, 1, owned,
         [this](int index, const Ref<Object>& row) { DecoMenuListContentInitializer(index, row); });
    BackLink(2, -2);
}

void DebugMenu::DecoMenuListContentInitializer(int index, const Ref<Object>& row) {
    const auto owned = MyItems().GetDecopartsDataAllList();
    // The count was taken when the page was drawn, but this runs again whenever a row is reused,
    // so the index is checked against the data as it is now.
    if (index < 0 || index >= std::ssize(owned)) return;
    // Shows the list from its end: with 5 decorations, index 0 gives entry 4 and index 4 gives
    // entry 0.
    const auto& decoration = owned[owned.size() - 1 - static_cast<size_t>(index)];
    const auto* master = Master().GetMasterDecopartsData(decoration->MasterId);
    TextPrint(0, 0, std::to_string(decoration->MasterId), 0, row);
    TextPrint(5, 0, NameOr(TextCategory::DecoName, master ? &master->NameId : nullptr), 0, row);
}

void DebugMenu::ItemsMenuSetting() {
    m_TypedId = 0;
    // The count starts at 1, as its field shows, so typing an id alone is enough to add one item.
    m_TypedCount = 1;
    NewPage("アイテム情報");
    TextPrint(2, 2, "ID");
    TextInput(3, 2, 7, "0", NumberEdit([this](int id) { m_TypedId = id; }));
    TextPrint(8, 2, "個数");
    TextInput(10, 2, 5, "1", NumberEdit([this](int count) { m_TypedCount = count; }));
    TextLinkPrint(14, 2, "追加", [this] {
        MyItems().AddBoardItem(m_TypedId, m_TypedCount);
        ItemsMenuSetting();
    });
    const int held = static_cast<int>(MyItems().BoardItemList().size());
    List(2, 3, 0, -3, 1, held,
         [this](int index, const Ref<Object>& row) { ItemsMenuListContentInitializer(index, row); });
    BackLink(2, -2);
}

void DebugMenu::ItemsMenuListContentInitializer(int index, const Ref<Object>& row) {
    const auto& items = MyItems().BoardItemList();
    if (index < 0 || index >= std::ssize(items)) return;
    const int id = items[static_cast<size_t>(index)].MasterId;
    const auto* master = Master().GetMasterBoarditemData(id);
    TextPrint(0, 0, std::to_string(id), 0, row);
    TextPrint(4, 0, NameOr(TextCategory::BoarditemName, master ? &master->NameId : nullptr), 0, row);
    // The list is read-only here, so the item to change is fetched by its id. If none is found,
    // the row keeps just its id and name.
    UserBoardItemData* const item = MyItems().GetBoardItem(id);
    if (!item) return;
    // The row holds the address of Num. 追加 draws the page again after adding, so the rows then
    // look up their items afresh.
    NumberRow(0, 15, 5, 14, 18, item->Num, true, row);
}

void DebugMenu::CrystalMenuSetting() {
    m_TypedId = 0;
    m_TypedCount = 1;
    NewPage("結晶情報");
    TextInput(2, 1, 7, "0", NumberEdit([this](int id) { m_TypedId = id; }));
    TextInput(12, 1, 5, "1", NumberEdit([this](int count) { m_TypedCount = count; }));
    TextLinkPrint(17, 1, "追加", [this] {
        MyItems().AddCrystalData(m_TypedId, m_TypedCount);
        CrystalMenuSetting();
    });
    const int held = static_cast<int>(MyItems().CrystalList().size());
    List(2, 2, 0, -3, 1, held,
         [this](int index, const Ref<Object>& row) { CrystalMenuListContentInitializer(index, row); });
    BackLink(2, -2);
}

void DebugMenu::CrystalMenuListContentInitializer(int index, const Ref<Object>& row) {
    const auto& crystals = MyItems().CrystalList();
    if (index < 0 || index >= std::ssize(crystals)) return;
    const int id = crystals[static_cast<size_t>(index)].MasterId;
    const auto* master = Master().GetMasterCrystalData(id);
    TextPrint(0, 0, std::to_string(id), 0, row);
    TextPrint(4, 0, NameOr(TextCategory::CrystalName, master ? &master->NameId : nullptr), 0, row);
    // Num() and SetNum() hide the number, so NumberRow, which needs an address, cannot be used.
    // These lambdas look the crystal up by id at each use; if it has gone, current() gives 0,
    // change() does nothing and the field keeps its text.
    const auto show = [id](const Ref<TextField>& field) {
        if (const auto* crystal = MyItems().GetCrystalData(id); crystal && field)
            field->SetText(std::to_string(crystal->Num()));
    };
    const auto change = [id](int number) {
        if (UserCrystalData* crystal = MyItems().GetCrystalData(id)) crystal->SetNum(number);
    };
    const auto current = [id] {
        const auto* crystal = MyItems().GetCrystalData(id);
        return crystal ? crystal->Num() : 0;
    };
    const Ref<TextField> field =
        TextInput(15, 0, 5, std::to_string(current()), NumberEdit([change](int typed) { change(typed); }), 0, row);
    TextLinkPrint(
        14, 0, "▲",
        [=] {
            change(current() + 1);
            show(field);
        },
        0, row);
    TextLinkPrint(
        18, 0, "▼",
        [=] {
            if (current() > 0) change(current() - 1);
            show(field);
        },
        0, row);
}

void DebugMenu::ForceSelectSetting() {
    NewPage("選択内容の強制設定");
    TextPrint(2, 2, "デバッグじゃありません！");
    BackLink(2, -1);
}

void DebugMenu::ForcePlayerMove() {
    NewPage("プレイヤー移動");
    const auto piece = SceneNodeUtil::FindSceneNodeComponent<PlayerPiece>("MyPlayer");
    // Without a player piece that stands on a panel, the page has only its title and the back
    // link.
    const GridPanel* standing = piece ? piece->GetGridPanel() : nullptr;
    if (standing) {
        // The rows start from the player's own cell, so a click on 移動 with nothing changed does
        // nothing.
        m_MoveTarget = standing->Cell();
        TextPrint(2, 3, "X");
        NumberRow(3, 11, 4, 10, 14, m_MoveTarget.x, false);
        TextPrint(2, 4, "Y");
        NumberRow(4, 11, 4, 10, 14, m_MoveTarget.y, false);
        const App::Vector2i from = standing->Cell();
        TextLinkPrint(10, 5, "移動", [this, from, piece] {
            const auto& map = FieldMapController::Instance();
            // A cell with no panel gives null, as does a missing map. The move stops there, before
            // the piece or the stored position changes.
            const GridPanel* target = map ? map->GetGrid(m_MoveTarget) : nullptr;
            if (m_MoveTarget == from || !target) return;
            // The click comes later than the drawing of the page, so the piece is tested again.
            if (piece) piece->PlayerForceMoveForDebug(*target);
            // Keeps the board data on the cell the piece was sent to.
            MyBoard().Position = m_MoveTarget;
        });
    }
    BackLink(2, -2);
}

void DebugMenu::MissionMenuSetting() {
    m_TypedId = 0;
    m_TypedCount = 0;
    NewPage("ミッション情報", 0);
    TextPrint(1, 1, "ID");
    TextInput(2, 1, 7, "0", NumberEdit([this](int id) { m_TypedId = id; }));
    TextPrint(7, 1, "達成値");
    TextInput(9, 1, 5, "0", NumberEdit([this](int value) { m_TypedCount = value; }));
    // An id without a master record is not added, but the page is drawn again either way and its
    // fields go back to 0.
    const auto add = [this](bool limited) {
        if (Master().GetMasterMissionData(m_TypedId)) MissionFollowAdd(m_TypedId, m_TypedCount, limited);
        MissionMenuSetting();
    };
    TextLinkPrint(13, 1, "追加", [add] { add(false); });
    TextLinkPrint(16, 1, "単独追加", [add] { add(true); });
    TextLinkPrint(5, -2, "デイリークリア", [] { MyMissions().DebugRestartDailyMissionData(); });
    const int missions = static_cast<int>(MyMissions().GetAllList().size());
    List(1, 2, 0, -3, 1, missions,
         [this](int index, const Ref<Object>& row) { MissionMenuListContentInitializer(index, row); });
    BackLink(1, -2);
}

void DebugMenu::MissionMenuListContentInitializer(int index, const Ref<Object>& row) {
    const UserMissionData::List missions = MyMissions().GetAllList();
    if (index < 0 || index >= std::ssize(missions)) return;
    // The lambdas below share ownership of this mission, so it lives as long as they do, even if
    // it leaves the list. They change the mission itself, not a copy.
    const std::shared_ptr<UserMissionData::UserMissionInfo> mission = missions[static_cast<size_t>(index)];
    TextPrint(0, 0, std::to_string(mission->Id), 0, row);
    const Ref<TextField> field = TextInput(5, 0, 5, std::to_string(mission->CurrentValue),
                                           NumberEdit([mission](int typed) { mission->CurrentValue = typed; }), 0, row);
    const auto show = [field, mission] {
        if (field) field->SetText(std::to_string(mission->CurrentValue));
    };
    TextLinkPrint(
        4, 0, "▲",
        [mission, show] {
            // Only the value changes. Nothing here compares it with the target, so reaching the
            // target does not clear the mission; the ● link for the state does that.
            ++mission->CurrentValue;
            show();
        },
        0, row);
    TextLinkPrint(
        10, 0, "▼",
        [mission, show] {
            if (mission->CurrentValue > 0) --mission->CurrentValue;
            show();
        },
        0, row);
    const auto* master = Master().GetMasterMissionData(mission->Id);
    // The target comes from the master record, so a mission without one shows "/?".
    TextPrint(8, 0, "/" + (master ? std::to_string(master->TargetValue) : std::string("?")), 0, row);

    const Ref<Text> visible = TextPrint(12, 0, mission->IsVisible ? "表示中" : "非表示", 0, row);
    TextLinkPrint(
        11, 0, "●",
        [mission, visible] {
            mission->IsVisible = !mission->IsVisible;
            if (visible) visible->SetPlainText(mission->IsVisible ? "表示中" : "非表示");
        },
        0, row);
    const Ref<Text> state = TextPrint(16, 0, ClearState(*mission), 0, row);
    TextLinkPrint(
        15, 0, "●",
        [mission, state] {
            NextClearState(*mission);
            if (state) state->SetPlainText(ClearState(*mission));
        },
        0, row);
    const Ref<Text> mark = TextPrint(19, 0, Mark(*mission), 0, row);
    TextLinkPrint(
        18, 0, "●",
        [mission, mark] {
            NextMark(*mission);
            if (mark) mark->SetPlainText(Mark(*mission));
        },
        0, row);
}

void DebugMenu::MissionFollowAdd(int missionId, int missionValue, bool limited) {
    UserMissionData& missions = MyMissions();
    missions.MissionAdd(missionId, missionValue, true, 0);
    const auto* master = Master().GetMasterMissionData(missionId);
    if (master && master->AppearCharacter > 0) {
        // The controller may not exist, and then only the mission data changes. Otherwise it is
        // told of the new mission before it is initialized again.
        if (const auto& characters = MapCharacterController::Instance()) {
            characters->SetNewMapCharacter(missionId);
            characters->Initialize();
        }
    }
    // 7110005 has offset 5 and goes on to the loop. 7119001 lies in the range but its remainder
    // 9001 makes it stand alone, and 7120000 with offset 10000 is outside.
    const int offset = missionId - FirstDebugMission;
    if (limited || offset < 0 || offset >= DebugMissionRange || missionId % DebugMissionRange >= FirstSingleMission)
        return;
    // Walks down and stops above FirstDebugMission, which is itself left alone: 7110005 covers
    // 7110004 to 7110001, and 7110001 covers none.
    for (int earlier = missionId - 1; earlier > FirstDebugMission; --earlier) {
        // Ids in the range may have gaps; those without a master record are passed over.
        if (!Master().GetMasterMissionData(earlier)) continue;
        // A mission the user already has is not added again, so its current value is kept.
        if (!missions.MissionGet(earlier)) missions.MissionAdd(earlier, 0, false, 0);
        const auto state = missions.MissionGet(earlier);
        if (!state) continue;
        // The three flags together make the mission finished: cleared, its reward taken, and no
        // longer visible.
        state->IsClear = true;
        state->IsRewardReceived = true;
        state->IsVisible = false;
    }
}

void DebugMenu::TextCheck() {
    m_TypedId = 0;
    NewPage("テキストチェック", 0);
    TextInput(3, 1, 9, "0", NumberEdit([this](int id) { m_TypedId = id; }));
    // The id is read at the click, not when the page is drawn, so the link plays the number typed
    // last, or 0 if none was typed.
    TextLinkPrint(3, 2, "再生", [this] { StartRoutine(TextPlay(m_TypedId)); });
    BackLink(1, -2);
}

Routine DebugMenu::TextPlay(int textID) {
    // Waits until the message has been played; without a talk manager the routine ends at once.
    if (const auto& talk = TalkCharacterManager::Instance()) co_await talk->PlayCharacterMessageContinuous(textID);
}

Routine DebugMenu::AllHarvestUpdate() {
    co_await Call<NetworkRequestDebugAllHarvest>();
}
