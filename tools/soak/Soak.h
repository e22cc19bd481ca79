#pragma once

#include "tools/rig/BoardPlay.h"
#include "tools/rig/Faults.h"
#include "tools/rig/LostHoldings.h"
#include "tools/rig/RunOptions.h"
#include "tools/soak/Decorator.h"
#include "tools/soak/Pursuit.h"
#include "tools/soak/SoakReport.h"
#include "tools/soak/StrikeCheck.h"

#include <map>
#include <random>
#include <span>

/// Its share of faults is also about the chance of a stop and a restart in each turn.
struct SoakOptions : RunOptions {
    int turns = 100;
    /// A call whose every answer the stand-in damages the same way after the tutorial, or empty.
    std::string damagedPath;
    server::Fault::Damage damage = server::Fault::CountBelowZero;
    /// The one field path of its answers that is damaged, or a key that ends it; empty for every field in turn.
    std::string damagedField;
    /// Turns that a damaged run may play beyond `turns`, starting again before each, until the damage has reached
    /// every field path seen in the call's answers.
    int coverTurns = 0;
    /// After the turns, the player takes once each action that a damaged run pursues.
    bool isTryingEveryPursuit = false;
};

/// Plays the real client against the real server by taps alone, from a new account, for a number of turns, and
/// notes where the game got stuck, what faults it logged, and where its holdings differ from the server's. The same
/// seed gives the same run.
class Soak : public Rig {
public:
    /// Game seconds within which a tapped button's dialog opens.
    static constexpr float DialogPatience = 10;

    Soak(std::filesystem::path content, std::filesystem::path folder, SoakOptions options);
    SoakReport Run();

protected:
    void OnStepped() override;

    /// Game seconds without a way forward after which the game counts as stuck.
    static constexpr float StuckSeconds = 120;
    /// Frames between two presses of the back key that hurry a talk on.
    static constexpr int FramesBetweenKeys = 10;

private:
    /// Thrown from the frame at which the client is stopped.
    struct Stop {};

    static bool IsOnBoard();
    void Register();
    /// Damages the calls of the first run from the first start on, and installs the game afresh as a new player until
    /// the damage has reached every field of their answers.
    void RegisterUnderTheDamage();
    void InstallAfresh();
    /// Once the player has asked for his review's reward, while the damage has yet to reach every field of its
    /// answers, the account left behind is checked for losses and a new player takes its place, from the first run on.
    void StartAfreshOnceReviewed();
    void StartAsANewPlayer();
    void FinishTutorial();
    void PlayTurn();
    void WaitForTurn();
    void GoToBoard();
    void AnswerOffTheBoard();
    void RefillMovesByWaiting();
    /// Throws, walks to the panel chosen, and waits for the next turn.
    void ThrowAndWalk();
    void Throw();
    void NoteTurnEnd(bool isEnded);
    const GridPanel* ChooseLitPanel();
    /// The lit panel that leads to the damaged call's action, as the rival's or a station, or none.
    const GridPanel* PursuedPanel(const std::vector<GridPanel*>& panels);
    /// The damaged call's action, when it is one that the turn does not bring by itself.
    void PursueTheDamagedCall();
    void Pursue(Pursuit pursuit);
    /// Takes every action that a damaged run pursues once, so that the calls made list every call that play reaches.
    void TryEveryPursuit();
    void TryAPursuit(Pursuit pursuit);
    /// Whether every call that the pursuit makes has come since the run began.
    bool HasMadeTheCallsOf(Pursuit pursuit);
    /// How often the pursuit was taken before the one under way, for the tab or window that it turns to next.
    int TimesPursued(Pursuit pursuit) const;
    bool IsPursuing(Pursuit pursuit);
    /// What the damaged call's action spends, given to the account before the damage begins.
    void PrepareForThePursuit();

    // The pursuits, in Pursuit*.cpp: each makes its call once, by taps, and leaves what it opened to be closed.
    void ComeBackLater();
    void ComeBackTheNextDay();
    /// Starts the client again after that time away, in which the stand-in may change what the player comes back to.
    void ComeBackAfter(TimeSpan away, const std::function<void()>& whileAway = {});
    void OpenAFriendsProfile();
    void UseAnItem();
    void PlayAGacha();
    void LookAtAGachasPrizes();
    /// Opens the lineup of the gachas, and waits until it is shown.
    bool OpenTheGachas();
    void SellApples();
    void SellACrystal();
    void OpenAPresent();
    void BuyAnOutfitPart();
    void WearSomethingElse();
    void TryOnAndSave();
    void BuyInTheCurrencyShop();
    void TradeAtTheRecyclingShop();
    void BuyAtTheItemShop();
    // The pursuits of the board's rarer calls, in PursuitBoard.cpp.
    /// Heads for the rival on the walk while a pursuit that meets it is under way.
    bool IsHeadingForTheRival();
    /// While the rival stays away, comes back once it is due again.
    void ComeBackForTheRival();
    /// Plays turns towards the rival until the calls of the pursuit have come, or for a few turns at most.
    void PlayTowardsTheRival(Pursuit pursuit);
    void TradeATicket();
    void RipenTheLand();
    void RefillTheMoves();
    /// Opens the item window, turns to the tab when one is named, and taps one of those items that he holds. False
    /// when he holds none of them, or its cell is not in reach.
    bool TapAnItem(std::string_view tab, std::span<const int> items);

    // How the pursuits reach their windows.
    bool OpenFromTheBoard(std::string_view button, MenuDialogId window);
    bool OpenFromTheMenu(std::string_view button, MenuDialogId window);
    /// Waits until the control is in reach, and taps it. False when it does not come.
    bool TapWhenInReach(std::string_view query);
    /// Taps the control when it is in reach, and waits for the window that it opens.
    bool TapAndListen(std::string_view query, MenuDialogId window);
    bool AnswerBackTo(MenuDialogId window, std::initializer_list<std::string_view> buttons);
    /// Taps the first of the buttons that is in reach, again and again, until `isDone` holds for good; false when it
    /// never does.
    bool TapOnUntil(std::initializer_list<std::string_view> buttons, const std::function<bool()>& isDone);
    void TapFirstInReach(std::initializer_list<std::string_view> buttons);
    /// Steps until the condition holds, without the error that WaitUntil throws; false when it never does.
    bool AwaitQuietly(const std::function<bool()>& condition, float patience);
    std::optional<Vec2> AnyInReach(std::string_view query);

    void ReportMissions();
    std::optional<Vec2> ScrollToReport();
    // The pursuits of the calls of friends, festivals, races and destinations.
    void MakeFriends();
    bool OpenTheFriendList();
    void AnswerFriendsWishes();
    void AnswerWishesEveryDay();
    void ApproveFriendRequests();
    void LookAtTheFriendList();
    /// Taps the first button of the friend list that shows the label, again and again while one is left, at most so
    /// often; returns how often.
    int TapEveryListButton(std::string_view label, int most);
    /// Agrees to what is asked and reads on until that window is on top again.
    void AnswerUntilBackAt(MenuDialogId id);
    void VisitAFriend();
    void GoHomeFromAVisit();
    std::vector<std::string> FriendNames();
    void AskAStrangerAndThinkBetter();
    void AskAStranger();
    void TypeIntoTheSearch(const std::string& id);
    void EndAFriendship();
    std::string StrangersId();
    bool OpenTheFestival();
    void LookAtTheFestival();
    void LookAtTheFestivalsRewards(MenuDialogId top);
    void LookAtTheFestivalsRanking(MenuDialogId top);
    bool ReceiveTheFestivalsPrize();
    void ComeBackForTheFestivalsPrize();
    /// Comes back on that day of this month or the next, a few hours after the game's day has turned.
    void ComeBackOnTheDay(int dayOfMonth);
    void ComeBackForARace();
    /// A race to several destinations runs that the player has not finished: he heads for it, as its prizes are worth
    /// the way, and all the more when its call is damaged.
    static bool IsRacing();
    const GridPanel* PanelTowardsTheRace(const std::vector<GridPanel*>& panels);
    void ShuffleTheDestinations();
    // The pursuits of the account's calls.
    void RenameOneself();
    void WriteANewMessage();
    void LookAtTheDiamondsBreakdown();
    void WatchAnAdvert();
    void GiveTheBirthMonth();
    bool OpenOwnProfile();
    /// Types the text into the profile's field that the button makes editable, and waits for what it sends.
    void EditProfileField(std::string_view button, const std::string& text);
    // The pursuits of the player's towns.
    void MoveADecoration();
    /// Takes the decoration up and puts it down on other land nearby. False when none is found nearby.
    bool MoveOntoOtherLand(const UserDecopartsData& decoration);
    void TurnADecoration();
    void StoreADecoration();
    void StoreARegion();
    /// Finds the region clearer on the item window's tab of tools, scrolling its row along, and taps it.
    bool TapTheRegionClearer();
    void DevelopABlock();
    /// Answers what the field's call brings, its notice or an error, until the field is done and no dialog but the
    /// layout menu is left.
    void AnswerTheField();
    /// Now and then, in an undamaged run too, one of those that no turn brings by itself, each in turn.
    void GoOnAnOuting();
    void Decorate();
    bool ListenUntil(MenuDialogId id);
    static bool IsTalking();
    void DoSomethingElse();
    void TapSomewhere();
    /// Taps it once or twice in a row, as an impatient player does, when it is in reach. False when it is not.
    bool TapIfInReach(std::string_view query, int times);
    void CloseWhatIsOpen();
    void Restart();
    void FinishStalledCalls();
    void PlanNextStop();
    void DamageAFile();
    void StrikeWithFaults();
    void StartTheDamageOnceHeld();
    void StartTheDamage();
    void NoteHeldAtTheDamage();
    void LoginAgainUnderTheDamage();
    void LoginAfterTheDamage();
    void StartAfterTheDamage();
    bool IsToPlayOn();
    bool IsDamageWalkUnfinished();
    bool IsFirstRunWalkUnfinished();
    void CheckHoldings(std::string_view moment);
    void CheckNothingLost();
    void NoteCalledPaths();
    void NoteFirstMeasure();
    void NoteStuck(const RigError& error);
    void NoteErrorNotice();
    int RegionsOpen();
    /// The turn ends that the server has seen, those forgotten included.
    int TurnEndCount();
    bool Chance(double probability);

    SoakOptions m_Options;
    std::filesystem::path m_Folder;
    std::mt19937_64 m_Random;
    BoardPlay m_Play{*this};
    Decorator m_Decorator{*this, m_Play, m_Random};
    SoakReport m_Report;
    int m_ForgottenTurnEnds = 0;
    int m_ThrowsWithoutATurn = 0;
    /// The turn that was being played when the calls of the last round were made, as the strike check counts it.
    int m_TurnUnderWay = 0;
    /// The answers mangled as real when the client was last seen on its board.
    int m_MangledAsRealOnBoard = 0;
    int m_StuckShots = 0;
    StallRelease m_StallRelease;
    StrikeCheck m_StrikeCheck;
    /// Counts down to the next stop; 0 is none.
    int m_FramesUntilStop = 0;
    /// What the player does for the damaged call while its damage has yet to reach every field.
    Pursuit m_Pursuit = Pursuit::None;
    std::map<Pursuit, int> m_TimesPursued;
    /// The pursuit that plays turns after the run's own, which counts as pursued while it does.
    Pursuit m_Trying = Pursuit::None;
    /// While the answers of the damaged call are damaged.
    bool m_IsDamaging = false;
    /// The client could not use an answer of the damaged call, and has yet to show its error notice.
    bool m_IsNoticeDue = false;
    /// It showed that notice since the game was last stuck.
    bool m_IsNoticedSinceStuck = false;
    /// What the server held when the damage began, and what the player gave up himself since.
    ServerKeepings m_KeptAtTheDamage;
    GivenUp m_GivenUp;
    /// The turn at which the client last started again under the damage.
    int m_TurnOfDamagedLogin = 0;
    /// The device id of the account that the soak made, empty before its registration.
    std::string m_Uiid;
    /// That account has made the damaged call.
    bool m_IsDamagedCallMade = false;
    /// The log goes to the standard error stream too, for the state of the calls when the game is stuck.
    bool m_IsEchoingLog = false;
    /// The friends' maps visited, and the outings made, for the next in turn.
    int m_FriendsVisited = 0;
    int m_Outings = 0;
    /// PURREL_LOG shows the whole log, as in the tests.
    bool m_IsLogging = std::getenv("PURREL_LOG") != nullptr;
};
