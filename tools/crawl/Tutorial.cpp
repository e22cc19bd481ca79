// How the crawler tries what can be tapped inside the tutorial, and leads it on.
#include "tools/crawl/Crawl.h"

#include "tools/crawl/ActionTraits.h"
#include "tools/crawl/CrawlLimits.h"
#include "tools/rig/Controls.h"
#include "tools/rig/Pace.h"

// Inside the tutorial the crawler tries what can be tapped, and after each action the tutorial must still lead on.
void Crawl::CrawlTutorial() {
    m_IsInTutorial = true;
    m_Way.clear();
    for (int action = 0; action < m_Options.tutorialActions && IsTutorialRunning(); ++action) {
        Settle();
        const std::string state = StateKey();
        const std::optional<Action> next = Untried(state, ActionsHere(), Novelty::NewHere);
        if (!next) {
            m_Play.TapWhatTheTutorialShows();
            continue;
        }
        Perform(*next);
        if (!TutorialGoesOn()) {
            CrawlReport::Note(m_Report.deadEnds, FindingHere("the tutorial stops at " + WindowsKey()));
            break;
        }
    }
    m_IsInTutorial = false;
}

// Its finger, or a tap anywhere for a talk, moves it on, once what the last action opened is answered.
bool Crawl::TutorialGoesOn() {
    const std::string before = StateKey();
    for (int tap = 0; tap < MostActionsBack; ++tap) {
        Settle();
        if (!IsTutorialRunning() || StateKey() != before) return true;
        LeadTheTutorialOn();
    }
    return false;
}

// A button that leaves answers what the crawl opened; but the tutorial may hold such a button back, as it does the
// layout menu's, so every other time the finger is followed whatever is in reach.
void Crawl::LeadTheTutorialOn() {
    if (++m_TutorialLeads % 2 == 0) {
        m_Play.TapWhatTheTutorialShows();
        return;
    }
    for (const TappableControl& control : ControlsInReach()) {
        if (IsExit(control)) return TapAt(control.point);
    }
    m_Play.TapWhatTheTutorialShows();
}

void Crawl::FinishTutorial() {
    WaitUntil(
        "the end of the tutorial",
        [this] {
            if (!IsTutorialRunning()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers == 0) LeadTheTutorialOn();
            return false;
        },
        TutorialPatience);
}
