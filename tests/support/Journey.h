#pragma once

#include "tests/support/TemporaryFolder.h"
#include "tools/rig/Rig.h"

#include <gmock/gmock.h>

/// A test that plays the real game. Each dialog and screen is checked for layout flaws once it has opened, and with
/// PURREL_SHOTS=DIR it is saved as DIR/<template name>.png. The server's own mistakes fail the test too.
class Journey : public testing::Test, private TemporaryFolder, public Rig {
protected:
    Journey();
    void TearDown() override;

    /// Checks all that is on the screen now, and saves it as DIR/`name`.png.
    void Look(const std::string& name);
    /// How often the server has been sent a call.
    int CallCount(const std::string& path) { return static_cast<int>(Server().Requests(path).size()); }
    /// The action key of each call of PATH that the server has been sent, in order: a call sent again as the same
    /// request carries the key of the first.
    std::vector<std::string> ActionKeysSent(const std::string& path);
    /// Does what the tutorial's finger shows, as a player who follows it: a drag where it slides, a tap where it
    /// points.
    void FollowTheFinger();
    /// A new day begins while the game is paused, and the notice that the board shows once it goes on is accepted.
    void CrossTheDayBorderInAPause();
    /// Starts the game on a sample window of the kit's controls, with every pack open, and lets it settle.
    Ref<Object> ShowSample(const char* sample);
    /// The mean brightness, from 0 to 255, of the square of the drawn screen that reaches `reach` pixels from `middle`,
    /// a screen point counted from the lower left.
    float BrightnessAround(Vec2 middle, int reach = 10);

private:
    void OnOpened(Object& window) override;
    void OnHostStarted() override;
    void Shoot(const std::string& name);
};
