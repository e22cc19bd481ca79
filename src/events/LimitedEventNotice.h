#pragma once

#include "data/wire/BannerInfo.h"
#include "events/limited/LimitedEventCalls.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
} // namespace engine

/// The header's notice of the limited event: the event's home banner as a button that asks the server for the
/// event's state and opens the window of its phase: the event top, the totalling notice or the final ranking.
class LimitedEventNotice : public Component {
public:
    void Initialize();
    void OnLimitedEventNoticeButton();
    /// Shows or hides the notice, but only while an event is open; once the event that it names has ended, it only
    /// hides it.
    void SetActive(bool isActive);
    /// Hides the notice where the game's day ends the last period of the event that it names: until the board reads
    /// the next event, it would name the one that has ended, and a tap would open the next. Between two periods of one
    /// event it stays: a tap opens what the new period shows.
    void Update() override;
    /// The tutorial keeps the banner's picture unlit; at its end the banner comes out.
    void OpenBannerFromTutorial() { OpenBanner(); }

    Routine Open();
    Routine OpenDirect();
    Routine Close();
    void open() { StartRoutine(Open()); }
    void openDirect() { StartRoutine(OpenDirect()); }
    void close() { StartRoutine(Close()); }

    Ref<Object> Root() const;
    bool IsPlaying() const { return m_IsPlaying; }

private:
    DESCRIBED;

    using EventState = NetworkRequestLimitedEventGet::Result;

    void OpenBanner();
    void ShowBanner(const BannerInfo& banner);
    Routine OpenBannerFlow();
    Routine OpenEventWindowFlow();
    /// The event and the player's standing, as the top page asks for them; nothing after a failure.
    RoutineOf<std::optional<EventState>> CallEventInfoGetAPI();
    Routine OpenEventEndWindow(EventState state);
    Routine OpenAggregateWindow();
    Routine OpenEventTopWindow(EventState state);
    Routine CallTopBannerGetAPI();
    Routine CallTopImageGetAPI();

    Ref<Animator> m_Animator;
    std::vector<BannerInfo> m_BannerTopList;
    std::vector<BannerInfo> m_BannerHomeList;
    std::vector<BannerInfo> m_BannerTopImageList;
    bool m_IsPlaying = false;
};
