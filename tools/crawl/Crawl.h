#pragma once

#include "tools/crawl/Action.h"
#include "tools/crawl/CrawlReport.h"
#include "tools/crawl/Preparation.h"
#include "tools/crawl/ShownCodes.h"
#include "tools/rig/BoardPlay.h"
#include "tools/rig/Controls.h"
#include "tools/rig/Faults.h"
#include "tools/rig/RunOptions.h"

#include <random>

struct CrawlOptions : RunOptions {
    /// How many actions the crawl takes after the tutorial, the ways back to the board included.
    int actions = 600;
    /// How many it takes inside the tutorial.
    int tutorialActions = 40;
};

/// Explores the real client against the real server by taps alone, from a new account: at each state it takes an
/// action that it has not yet taken there, and checks that nothing went wrong and that the board can be reached
/// again. The same seed gives the same crawl.
class Crawl : public Rig {
public:
    Crawl(std::filesystem::path content, std::filesystem::path folder, CrawlOptions options);
    CrawlReport Run();

protected:
    void OnOpened(Object& window) override;
    void OnStepped() override;

private:
    void Register();
    void CrawlTutorial();
    bool TutorialGoesOn();
    void LeadTheTutorialOn();
    void FinishTutorial();

    /// Takes the actions of one walk from the board. False once nothing is left to try that the crawler can reach.
    bool Explore();
    /// Throws the dice and walks to a panel of the kind walked to least.
    void PlayTurn();
    /// Leads back to the board, as a player would, and notes a dead end when it cannot.
    void ReturnToBoard();
    /// The least tried of what a player would try first, by the tries of each action in each state.
    Action WayBack(const std::string& state, const std::map<std::string, int>& tries) const;
    /// Starts the client again, as a player who quits, and goes to the board.
    void Restart();

    std::vector<Action> ActionsHere() const;
    /// Keeps the codes that the window on top shows. What lies under it, as the name over the board, which may be a
    /// code that the crawler typed, is not what the player is reading now. A code never shown before is new to every
    /// text field, and the states with one are worth heading for again.
    void NoteCodesShown();
    /// Heads for a text field from now on, as a window has just shown codes together, new among them.
    void BeginToTypeCodesShown();
    /// The first step towards the nearest state with text fields while codes shown together are still to be typed.
    std::optional<Action> TowardsFieldsForCodesShown(const std::string& state, const std::vector<Action>& actions);
    /// Which shown code each text field in reach holds, as ShownCodes::HeldBy says.
    std::string FieldsHoldingCodes() const;
    static void AddPlacesOfTheMap(std::vector<Action>& actions);
    static void AddBoardDrags(std::vector<Action>& actions);
    /// Whether an action must be new to every window, or only to this state.
    enum class Novelty { NewAnywhere, NewHere };
    std::optional<Action> Untried(const std::string& state, const std::vector<Action>& actions, Novelty novelty);
    /// Notes what is left untried in the state: the ways to what is left, and the questions closed unanswered, are
    /// told by it.
    void NoteUntried(const std::string& state, const std::vector<Action>& actions);
    /// Whether the windows, as last seen, offer no more than a question's few actions.
    bool IsQuestion(const std::string& windows) const;
    /// One of the actions, at random; `fieldsHold` says which shown codes the fields hold.
    const Action* Pick(const std::vector<const Action*>& actions, const std::string& fieldsHold);
    /// The first action of the shortest known way to windows with actions not yet tried.
    std::optional<Action> TowardsUntried(const std::vector<Action>& actions) const;
    std::optional<Action> TowardsUntriedState(const std::string& state, const std::vector<Action>& actions);
    std::optional<Action> TowardsState(const std::string& state, const std::function<bool(const std::string&)>& isGoal);
    /// The next step towards the goal chosen before, until it has been headed for too often.
    std::optional<Action> TowardsGoal(const std::string& state, const std::string& goal);
    std::optional<Action> TowardsStateFromAnyOfTheseWindows(const std::vector<Action>& actions,
                                                            const std::function<bool(const std::string&)>& isGoal);
    bool IsWorthHeadingFor(const std::string& goal) const;
    /// After a preparation, the windows that show what it gave are visited again, and all that can be done in them is
    /// tried anew.
    void BeginErrand(const std::vector<MenuDialogId>& windows);
    std::optional<Action> OnErrand(const std::string& state, const std::vector<Action>& actions);
    /// Whether a state or windows, by its key, shows a window of the errand.
    bool ShowsErrand(const std::string& key) const;
    bool IsErrandLeftAt(const std::string& state) const;
    /// The first action in reach of the shortest known way to a state that `isGoal` accepts, from any state of the
    /// windows shown now: the board's states differ from one visit to the next by what it shows.
    std::optional<Action> TowardsStateFromTheseWindows(const std::vector<Action>& actions,
                                                       const std::function<bool(const std::string&)>& isGoal) const;
    std::optional<Action>
    TowardsStateByAnyWayOfTheseWindows(const std::vector<Action>& actions,
                                       const std::function<bool(const std::string&)>& isGoal) const;
    std::vector<std::string> WhereLeads(const std::string& state, const Action& action) const;
    /// Heads back into the question that the action closed, a dialog of a few buttons, when a button that does not
    /// leave is left untried there and none taken there has led on to another window: such as whether to issue a
    /// code, whose yes is the same as every other window's and would otherwise wait for the end of the crawl.
    /// `wasNew` says whether the action had not been taken there before.
    void ReopenUnanswered(const std::string& windowsBefore, const std::string& stateBefore, const Action& action,
                          bool wasNew);
    bool IsUnansweredQuestion(const std::string& windows, const Action& action, bool wasNew);
    void Perform(const Action& action);
    void Do(const Action& action);
    /// Waits until the game has finished what the last action started, or until it can take no more.
    void Settle();
    void CheckForNothingToTap();
    bool IsAnythingToTap() const;
    bool IsStuckScreen() const;
    void NoteWayIntoAStuckScreen(const std::string& windows, const std::string& state, const Action& action);
    Finding FindingOfWayIn() const;
    void CheckForFaults();
    void CheckHoldings(std::string_view moment);
    void CheckHoldingsAfterLogin(int mangledAsRealBefore);
    void TopUpWhenLow();
    /// Whether the share of the actions that falls to the preparation taken now is spent.
    bool IsNextPreparationDue() const;
    /// Takes back the last preparation where it must not last, sets the next and starts again. False once none is
    /// left.
    bool PrepareNext();
    /// Lets the time pass until the hour comes.
    void RefillMovesByWaiting();

    static bool IsOnBoard();
    static bool IsTalking();
    bool IsAtBoard() const;
    static bool IsTutorialRunning();
    std::string StateKey() const;
    std::string WindowsKey() const;
    std::optional<std::vector<Action>> ShortestWayTo(const std::string& state) const;
    static bool IsBoardUncovered();
    static bool IsTapAnywhereHeard(const std::vector<TappableControl>& controls);
    static bool IsDragOfBoardHeard(Vec2 point);
    static bool IsRollShown();
    static std::string TopWindowPath();
    Finding FindingHere(std::string what) const;
    /// The shortest known way to that state, or the way taken.
    Finding FindingAt(std::string what, const std::string& state) const;
    Finding FindingOfLastAction(std::string what) const;
    /// The name of the preparation that holds now, or empty.
    std::string PreparationNow() const;
    void NoteStuck(const RigError& error);
    void Shoot(const std::string& kind);

    CrawlOptions m_Options;
    std::filesystem::path m_Folder;
    std::mt19937_64 m_Random;
    BoardPlay m_Play{*this};
    StallRelease m_StallRelease;
    std::vector<Preparation> m_Preparations = Preparations();
    /// How many preparations have been taken; the last of them holds now.
    size_t m_Prepared = 0;
    CrawlReport m_Report;
    std::string m_Uiid;
    bool m_IsInTutorial = false;
    ShownCodes m_ShownCodes;
    /// How many more actions the crawler heads for a text field, after a window showed codes together, new among
    /// them; zero once it reached one.
    int m_StepsToTypeCodes = 0;
    /// How often the crawler has led the tutorial on.
    int m_TutorialLeads = 0;

    /// The actions taken in each state.
    std::map<std::string, std::set<std::string>> m_Tried;
    /// The actions taken anywhere, by what they do in every window.
    std::set<std::string> m_TakenAnywhere;
    /// Which windows each action led to, by windows.
    std::map<std::string, std::map<std::string, std::string>> m_Leads;
    /// How many actions of the windows were not yet tried when they were last seen.
    std::map<std::string, int> m_UntriedCount;
    /// The states with a text field in reach.
    std::set<std::string> m_StatesWithFields;
    /// How many actions the windows offered when they were last seen.
    std::map<std::string, int> m_ActionCounts;
    /// How many taps on buttons that do not leave, such as a yes, were not yet tried in the windows when they were
    /// last seen.
    std::map<std::string, int> m_UntriedGoOns;
    /// How many actions that no window had shown were not yet tried in each state when it was last seen.
    std::map<std::string, int> m_UntriedInState;
    /// How often the crawler has headed for each windows or state.
    mutable std::map<std::string, int> m_Headings;
    /// Named apart from the rig's Step, which a member of that name would hide: a bare `Step();` would then make one of
    /// these and let no frame pass.
    struct Transition {
        Action action;
        std::string next;
    };
    /// Where each action led, by state, for the shortest ways to what was found.
    std::map<std::string, std::map<std::string, Transition>> m_Steps;
    /// Every state that each action has led to, by the windows that it was taken in and the action.
    std::map<std::string, std::map<std::string, std::set<std::string>>> m_EverLed;
    /// The states seen at the board, waiting for a roll.
    std::set<std::string> m_BoardStates;
    /// The actions since the board, or since the first board of the tutorial.
    std::vector<Action> m_Way;
    std::string m_StateBefore;
    std::vector<std::string> m_NewFaults;
    size_t m_ServerErrorsSeen = 0;
    std::string m_LastScene;
    int m_WanderedFor = 0;
    int m_WalksFromBoard = 0;
    /// The turns that ended on each kind of panel.
    std::map<std::string, int> m_WalksToKind;
    /// The state that the crawler heads for, or empty.
    std::string m_Goal;
    /// The names of the windows of the errand, or none.
    std::set<std::string> m_Errand;
    /// How many actions were not yet tried in each state of the errand when it was last left.
    std::map<std::string, int> m_UntriedOnErrand;
    /// The question that the crawler heads back into, kept until it is reached, so that a walk that ends on the way
    /// there is followed by another from the board.
    std::string m_Question;
    /// How often the crawler has headed back into each dialog that it closed unanswered.
    std::map<std::string, int> m_Reopenings;
    struct WayIn {
        std::string windows;
        std::string state;
        Action action;
        /// The actions since the board, that one included.
        size_t length = 0;
    };
    /// The step into the screen with nothing to tap that the game shows now.
    std::optional<WayIn> m_WayIn;
    /// The last action quit the game.
    bool m_HasQuit = false;
    std::map<std::string, int> m_Shots;
    /// PURREL_LOG shows the whole log, and PURREL_CRAWL_TRACE each action.
    bool m_IsLogging = std::getenv("PURREL_LOG") != nullptr;
    bool m_IsTracing = std::getenv("PURREL_CRAWL_TRACE") != nullptr;
};
