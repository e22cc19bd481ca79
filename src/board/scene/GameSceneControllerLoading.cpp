/*
 * Loads the board behind the tips screen and starts its first task. LoadResource runs the stages
 * in order: LoadWorld fetches packs, sounds, tables, the player's data and the map, SetUpBoard
 * initializes the managers that build on them, and PresentBoard fills the HUD and shows gacha
 * prizes or starts the music. A failure in LoadWorld ends the sequence early, so m_IsLoaded stays
 * false. A visit to another player's map skips the player's own data request and starts the
 * decoration task instead of the turns.
 */
#include "app/tutorial/TutorialManager.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/MapCharacterController.h"
#include "board/scene/GameDecoPartController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"
#include "foundation/sound/SoundManager.h"
#include "missions/MissionManager.h"
#include "net/content/ResourceManager.h"
#include "shops/gacha/GachaFullWindow.h"
#include "shops/gacha/GachaResult.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/MultiEventNotice.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/ContentErrorDialog.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/system/MenuTipsView.h"

using MasterData::MasterMapGridDataEntry;

namespace {

constexpr std::array BoardPacks{"GameCharacterResource",  "GameEffectResource",      "GameMenuDecoResource",
                                "GameMenuAvatarResource", "GameAvatarCordeResource", "GameAvatarBodyResource",
                                "GameMapDataResource"};
constexpr int BoardWorld = 0;
constexpr App::Vector2i StartCell{107, 128};
constexpr std::array StartDistinations{1100001, 1100003, 1100005};

/// Shows the tips and the loading indicator until the guard goes.
Guard ShowLoadingScreen() {
    const auto& system = MenuSysManager::Instance();
    SystemFade().SetFadeColor(UIFade::ColorTypes::TipsBackGround);
    system->GetTipsView()->Show();
    system->GetIndicator()->Show(MenuIndicator::Types::Loading);
    // The manager is captured by copy, since the local reference is gone by the time the guard
    // runs this.
    return Finally([system] {
        system->GetTipsView()->Hide();
        system->GetIndicator()->Hide(MenuIndicator::Types::Loading);
    });
}

RoutineOf<bool> LoadBoardPacks() {
    const auto& resources = ResourceManager::Instance();
    co_await resources->LoadAssetBundleList(false);
    // Whether the list arrived is read from the manager afterwards. Without it no pack is
    // requested.
    if (!resources->isLoadAssetList()) co_return false;
    resources->LoadBuildInResouce(ResourceCategory::ObjectInGame, "PresetData", "GameEffectResourcePreset");
    co_return co_await resources->LoadPacks(ResourceCategory::ObjectInGame, {BoardPacks.begin(), BoardPacks.end()});
}

/// How far the board's loading has come when each step is done; the map's build fills the rest.
constexpr float PacksDone = 0.1f;
constexpr float SoundsDone = 0.15f;
constexpr float TablesDone = 0.5f;
constexpr float PlayerDone = 0.6f;

// Without the menu system the progress is simply not shown.
void ShowProgress(float share) {
    if (const auto& system = MenuSysManager::Instance()) system->GetTipsView()->SetProgress(share);
}

/// Tells the player that content is missing, which leads to the title. Always false.
bool FailForContent() {
    ShowContentErrorDialog();
    return false;
}

Routine LoadSounds() {
    const auto& sound = SoundControl::SoundManager::Instance();
    // The settings are loaded once and kept, so coming back to the board skips this.
    if (!sound->isLoadedSettingFile()) co_await sound->LoadSettingData();
    co_await sound->LoadSoundData("sound_clips_title", true);
    co_await sound->LoadSoundData("sound_clips_game", false);
}

/// The board does without what the lesser calls bring, but not without the login and the game data.
RoutineOf<bool> LoadUserData() {
    MyData().Initialize();
    MyProfile().NotificationStatusClear();
    MyData().LoadFromAPIPostMaster();
    // Leaving WAITING does not mean success, which is why the game data is checked separately
    // below.
    co_await Until([] { return MyData().CheckUserDataAPIState() != UserDataManager::UserDataAPIState::WAITING; });
    if (!MyData().IsGameDataLoaded()) co_return false;
    MyProfile().AvatarWearBonusCalculate();
    co_return true;
}

/// A missing record reads as an empty one, which the map rejects.
MasterMapGridDataEntry TakeMapEntry(const std::string& name) {
    const auto& resources = ResourceManager::Instance();
    const auto asset = resources->GetResource(ResourceCategory::MasterDataInGame, name);
    MasterMapGridDataEntry entry;
    // An absent asset, or one that is no DataAsset, leaves the entry as built. The content is read
    // out here because the whole category is unloaded next.
    if (const auto data = std::dynamic_pointer_cast<const DataAsset>(asset)) FromValue(data->Content(), entry);
    resources->UnLoadResource(ResourceCategory::MasterDataInGame, ResourceManager::UnLoadFlg::UnLoad);
    return entry;
}

/// Gives a new player a place to start from, and three destinations. True when it made the destinations.
bool CreateDummyUserData() {
    UserBoardData& board = MyBoard();
    // Both coordinates must be below 1: (0, 0) counts as unplaced, (0, 5) does not.
    const bool isUnplaced = board.Position.x < 1 && board.Position.y < 1;
    // The position changes only if the map has the start cell, so the map must be built before
    // this is called.
    if (isUnplaced && FieldMapController::Instance()->GetGrid(StartCell)) board.Position = StartCell;
    if (board.NumDistinations() != 0) return false;
    board.Distinations.assign(StartDistinations.begin(), StartDistinations.end());
    return true;
}

/// True when the gacha scene has left prizes to show.
bool OpenGachaResult() {
    const Ref<GachaResult> result = GachaResult::Instance();
    if (!result) return false;
    std::vector<GachaResultItemData> prizes;
    for (const auto& prize : result->ItemGetList) {
        prizes.push_back({prize.MasterId, prize.IsNew});
    }
    const auto parameter = DialogParameter::With(GachaFullWindow::OpenParameter{std::move(prizes)});
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::GachaFull, {}, parameter, false);
    // The prizes have been copied out by now. Dropping the result keeps the next load of the board
    // from showing them again.
    result->DestroyResult();
    return true;
}

/// The prizes come back to the gacha list: until the list and the backdrop behind it cover the board, the loading
/// screen stays, so that the board does not show through them as they fade in.
bool IsGachaListReady() {
    const auto& dialogs = MenuDialogManager::Instance();
    // Tested first, because a list that is still about to open cannot be found yet and would pass
    // for one that is gone.
    if (dialogs->IsOpenPending()) return false;
    // With no list there is nothing left to cover the board, so the wait ends.
    if (!dialogs->IsFindDialog(MenuDialogId::GachaFull)) return true;
    return dialogs->IsForegroundReady() && !GameMenuController::Instance()->IsFadeIn();
}

} // namespace

Routine GameSceneController::LoadResource() {
    Guard loadingScreen = ShowLoadingScreen();
    if (!co_await LoadWorld()) co_return;
    co_await SetUpBoard();
    // The wait applies only when prizes are shown; otherwise the loading screen goes at once.
    if (PresentBoard()) co_await Until(IsGachaListReady);
    loadingScreen.Release();
    // The fade must be both idle and fully open before scrolling and the first task begin, so the
    // player cannot act on a covered board.
    co_await Until([] { return !SystemFade().IsFade() && SystemFade().FadeRange() <= 0; });

    GameCameraControllerUtil::SetScrollEnable(true);
    m_CurrentPhase = IsNowMyMap() ? GamePhase::Sugoroku : GamePhase::OtherMap;
    PushTask(IsNowMyMap() ? m_SugorokuPartController->ExecuteUpdater() : m_DecoPartController->ExecuteUpdater());
    // Set last, since the flag promises that the first task is already on the stack.
    m_IsLoaded = true;
}

/// When it fails, the way to the title has been opened.
RoutineOf<bool> GameSceneController::LoadWorld() {
    const auto& resources = ResourceManager::Instance();
    ShowProgress(0);
    // One frame passes with the bar at zero before the loading starts.
    co_await NextFrame();
    if (!co_await LoadBoardPacks()) co_return FailForContent();
    ShowProgress(PacksDone);
    co_await LoadSounds();
    ShowProgress(SoundsDone);
    resources->UnLoadResource(ResourceCategory::MasterDataInGame, ResourceManager::UnLoadFlg::UnLoad);
    if (!co_await Master().Load(DataCategory::Game)) co_return false;
    ShowProgress(TablesDone);
    // The own-map test comes first and short-circuits, so a visit sends no login request.
    if (IsNowMyMap() && !co_await LoadUserData()) {
        // Some errors lead to the title by themselves.
        if (m_UpdaterStack.IsEmpty()) GotoTitle();
        co_return false;
    }
    ShowProgress(PlayerDone);
    co_return co_await LoadMapResource(m_TargetUserId);
}

// The id is taken by value because the routine suspends before it uses it.
RoutineOf<bool> GameSceneController::LoadMapResource(std::string user_id) {
    const std::string name = MasterMapGridDataEntry::PackName(BoardWorld);
    if (!co_await ResourceManager::Instance()->LoadPacks(ResourceCategory::MasterDataInGame, {name})) {
        co_return FailForContent();
    }

    MasterMapGridDataEntry entry = TakeMapEntry(name);
    if (const auto terrain = FindTemplate("Map_Terrain" + std::to_string(BoardWorld))) Instantiate(terrain, m_MapRoot);
    // Null on the player's own map, where the routes go to the player's own board. The routes are
    // made here because the entry is moved into the map just below.
    const auto visited = GetNowUserData();
    (visited ? visited->Board() : MyBoard()).CreateNewRouteData(entry);

    const auto& map = FieldMapController::Instance();
    map->Initialize(std::move(entry), std::move(user_id));
    co_await Until([&] {
        // The build fills the last 0.4 of the bar: half built shows 0.6 + 0.4 * 0.5 = 0.8.
        ShowProgress(PlayerDone + (1 - PlayerDone) * map->BuildProgress());
        // A rejected map never becomes initialized, so waiting for success alone would hang.
        return map->IsInitialized() || map->IsRejected();
    });
    if (map->IsRejected()) co_return FailForContent();
    GameMenuController::Instance()->SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType::Friend, true);
    co_return true;
}

Routine GameSceneController::SetUpBoard() {
    const auto& screens = MenuManager::Instance();
    // LeaveFor asks whether the screens are initialized. A failure before this point therefore
    // goes to the title by its other branch.
    screens->Initizalize();
    screens->Setup();
    m_isMultiNoticeNeeded = MyBoard().IsAreaOpened(AreaDefs::Region::All);
    GameMenuController::Instance()->Initialize();
    TalkCharacterManager::Instance()->Initialize();
    screens->SetCameraActive(MenuManager::CanvasType::Low, false);
    // Runs after the map is built, as it looks up the start cell, and before the part controllers
    // are initialized.
    const bool hasNewDistinations = CreateDummyUserData();

    m_SugorokuPartController->Initialize();
    m_DecoPartController->Initialize();
    // Items and missions belong to the player's own board and are not set up on a visit.
    if (IsNowMyMap()) {
        BoardItemManager::Instance()->Initialize();
        if (const auto& missions = MissionManager::Instance()) {
            // Awaited, so that the missions are initialized only after the limited events have
            // started up.
            co_await missions->LimitedEventStartup();
            missions->Initialize();
        }
    }
    if (const auto& characters = MapCharacterController::Instance()) characters->Initialize();
    if (const auto& tutorial = TutorialManager::Instance()) tutorial->Initialize();
    // The new destinations were stored earlier, but the map is told only now, after the items,
    // characters and tutorial have been set up.
    if (hasNewDistinations) FieldMapController::Instance()->InitializeDistination();
}

bool GameSceneController::PresentBoard() {
    const bool isGachaResultShown = OpenGachaResult();
    const auto& hud = GameMenuController::Instance();
    if (const auto& missions = MissionManager::Instance()) missions->UpdateMissionBadge();
    hud->SetGlobalMenuNoticeMarkUpdate();
    // With prizes on show, the default music is not started here.
    if (!isGachaResultShown) ChangetoDefaultBGM();
    if (IsNowMyMap()) {
        AnnounceMultiDistination();
    } else {
        FieldMapController::Instance()->ModeChange(GamePhase::OtherMap);
        hud->UpdateHappyPointDisplay(static_cast<int>(AreaDefs::Region::All));
    }
    return isGachaResultShown;
}

void GameSceneController::AnnounceMultiDistination() {
    // The event is announced only when the whole map is open and the event can be played now.
    if (!MyBoard().IsAreaOpened(AreaDefs::Region::All) || !MyBoard().IsNowPlayableMultiDistination()) return;
    const auto header = GameMenuController::Instance()->Header();
    if (header && header->MultiEventNoticeCtrl()) StartRoutine(header->MultiEventNoticeCtrl()->Open());
    // PresentBoard has already chosen the music by now, so a flag set by this message comes too
    // late for that choice.
    BoardMessage::ToManagers(&ISetMultiDistinationEvent::OnSetMultiDistination);
}
