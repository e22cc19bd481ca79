// How the pursuits reach their windows and answer what they ask, by taps that go through hit testing.
#include "engine/device/NativeQuestion.h"
#include "net/NetworkManager.h"
#include "tools/rig/Pace.h"
#include "tools/soak/Soak.h"
#include "ui/hud/TalkCharacterManager.h"

namespace {

/// Game seconds within which a purchase, a sale or a play is over and its window shown again.
constexpr float WorkPatience = 30;
/// A second of frames.
constexpr int SettledFrames = 30;

/// The device's own question, as its store's, which is no window of the game.
bool IsAskedByTheDevice() {
    const NativeQuestion* question = FindService<NativeQuestion>();
    return question && question->IsShowing();
}

} // namespace

// A button of the board's screen, tapped only while the board waits for a roll: a new game day may be taking the
// board away just now. The links to the gachas and the shop slide in a moment after the board is ready.
bool Soak::OpenFromTheBoard(std::string_view button, MenuDialogId window) {
    if (!BoardPlay::IsWaitingForRoll() || !TapWhenInReach(button)) return false;
    return ListenUntil(window);
}

// The menu's panel slides open before its buttons take a touch.
bool Soak::OpenFromTheMenu(std::string_view button, MenuDialogId window) {
    if (!BoardPlay::IsWaitingForRoll() || !TapWhenInReach("openMenu")) return false;
    return TapWhenInReach(button) && ListenUntil(window);
}

// The board ignores a touch that follows another too soon, so the finger waits for its guard first.
bool Soak::TapWhenInReach(std::string_view query) {
    Wait(TouchGuardSeconds);
    for (float waited = 0; waited < DialogPatience; waited += HeadlessHost::FrameSeconds) {
        if (const auto point = ReachOf(query).point) {
            TapAt(*point);
            return true;
        }
        Step();
    }
    return false;
}

bool Soak::TapAndListen(std::string_view query, MenuDialogId window) {
    const auto point = ReachOf(query).point;
    if (!point) return false;
    TapAt(*point);
    return ListenUntil(window);
}

// What a tap in WINDOW opened, answered button by button, as the question of a purchase, the store's and the
// receipt, until WINDOW is on top again. False when nothing opened, or the answers did not lead back.
bool Soak::AnswerBackTo(MenuDialogId window, std::initializer_list<std::string_view> buttons) {
    const auto isElsewhere = [this, window] { return ReadyDialog() != window; };
    if (!AwaitQuietly(isElsewhere, DialogPatience)) return false;
    return TapOnUntil(buttons, [this, window] { return !IsTalking() && ReadyDialog() == window; });
}

// Every few frames, so that a window may finish opening first. Between two windows of a purchase, as while its call
// runs or the device's store asks, the window it started from may show for a moment: it counts once it has stayed a
// while with no call running and no question of the device.
bool Soak::TapOnUntil(std::initializer_list<std::string_view> buttons, const std::function<bool()>& isDone) {
    int framesSettled = 0;
    for (float waited = 0; waited < WorkPatience; waited += HeadlessHost::FrameSeconds) {
        const bool isSettled = isDone() && !NetworkManager::Instance()->IsBusy() && !IsAskedByTheDevice();
        framesSettled = isSettled ? framesSettled + 1 : 0;
        if (framesSettled >= SettledFrames) return true;
        if (!isSettled && Time::FrameCount() % FramesBetweenAnswers == 0) TapFirstInReach(buttons);
        Step();
    }
    return false;
}

void Soak::TapFirstInReach(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        if (const auto point = ReachOf(button).point) return TapAt(*point);
    }
}

bool Soak::AwaitQuietly(const std::function<bool()>& condition, float patience) {
    for (float waited = 0; waited < patience; waited += HeadlessHost::FrameSeconds) {
        if (condition()) return true;
        Step();
    }
    return false;
}

// One of the controls of that name that a tap reaches now, such as a cell of a list, or none.
std::optional<Vec2> Soak::AnyInReach(std::string_view query) {
    std::vector<Vec2> points;
    for (const Ref<Object>& found : FindAll(query)) {
        if (const auto point = ReachOf(*found).point) points.push_back(*point);
    }
    if (points.empty()) return std::nullopt;
    return points[m_Random() % points.size()];
}

/// Taps through every talk until that dialog is on top.
// False when the dialog does not come, as when the tap that should open it fell into the touch guard.
bool Soak::ListenUntil(MenuDialogId id) {
    for (float waited = 0; waited < DialogPatience; waited += HeadlessHost::FrameSeconds) {
        if (!IsTalking() && ReadyDialog() == id) {
            Wait(TouchGuardSeconds);
            return true;
        }
        if (IsTalking() && Time::FrameCount() % FramesBetweenKeys == 0) PressKey(Key::Back);
        Step();
    }
    return false;
}

bool Soak::IsTalking() {
    const auto& talk = TalkCharacterManager::Instance();
    return talk && talk->IsPlaying();
}

// An error dialog may have come up in the meantime and cover the button.
bool Soak::TapIfInReach(std::string_view query, int times) {
    bool isTapped = false;
    for (int tap = 0; tap < times; ++tap) {
        const auto point = ReachOf(query).point;
        if (!point) break;
        TapAt(*point);
        isTapped = true;
    }
    return isTapped;
}
