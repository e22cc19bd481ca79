/*
 * Plays the game through the rig and turns what goes wrong into test failures. OnOpened checks a
 * window as it opens, and Look checks the active roots on demand; both report layout flaws and
 * then call Shoot, which writes a picture only while PURREL_SHOTS is set. TearDown adds the
 * server's own errors and doubled calls to the result.
 */
#include "tests/support/Journey.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/Template.h"
#include "server/core/Json.h"
#include "tests/support/BuiltContent.h"
#include "tools/rig/BoardPlay.h"
#include "tools/rig/LayoutCheck.h"

#include <cstdlib>

namespace {

const char* ShotFolder() {
    return std::getenv("PURREL_SHOTS");
}

void ExpectNoFlaws(Object& root) {
    for (const std::string& flaw : FindLayoutFlaws(root)) {
        ADD_FAILURE() << flaw;
    }
}

} // namespace

// TemporaryFolder is a base listed before Rig, so the folder exists when Path() is read here, and
// it is deleted only after Rig is gone.
Journey::Journey() : Rig(BuiltContentFolder(), Path()) {}

void Journey::TearDown() {
    EXPECT_THAT(Server().Errors(), testing::IsEmpty());
    // The client agrees with the server even when both booked one action twice, so the server counts it.
    EXPECT_EQ(Server().AppliedTwice(), 0)
        << "calls that changed what the server stores were carried out twice for one action, or without a key";
    // Comes last so that the two expectations above can also lead to a picture.
    if (HasFailure() && World::Exists()) Shoot("failure");
}

void Journey::CrossTheDayBorderInAPause() {
    Host().Pause();
    SkipTime(TimeSpan::FromDays(1));
    Host().Resume();
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
}

std::vector<std::string> Journey::ActionKeysSent(const std::string& path) {
    std::vector<std::string> keys;
    for (const server::RecordedRequest& request : Server().Requests(path)) {
        // A call without a key adds an empty string, so the list keeps one entry for each call.
        keys.push_back(server::Json::parse(request.body).value("action_key", ""));
    }
    return keys;
}

void Journey::Look(const std::string& name) {
    for (const auto& root : World::Current().Roots()) {
        if (root->IsActive()) ExpectNoFlaws(*root);
    }
    Shoot(name);
}

void Journey::FollowTheFinger() {
    BoardPlay(*this).TapWhatTheTutorialShows();
}

void Journey::OnOpened(Object& window) {
    ExpectNoFlaws(window);
    Shoot(window.Name());
}

void Journey::OnHostStarted() {
    if (ShotFolder()) Host().StartGraphics();
}

void Journey::Shoot(const std::string& name) {
    if (!ShotFolder()) return;
    std::filesystem::create_directories(ShotFolder());
    EXPECT_TRUE(Host().SaveScreenshot(std::filesystem::path(ShotFolder()) / (name + ".png")));
}

float Journey::BrightnessAround(Vec2 middle, int reach) {
    const Bitmap screen = Host().Screenshot();
    float sum = 0;
    int count = 0;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // The bitmap counts its rows from the top, `middle` from the bottom: at height 100, a
            // middle.y of 30 reads around row 69. A reach of 10 covers 21 by 21 pixels.
            const Pixel pixel = screen.At(RoundToInt(middle.x) + x, screen.height - 1 - RoundToInt(middle.y) + y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

Ref<Object> Journey::ShowSample(const char* sample) {
    StartHost();
    Service<AssetLibrary>().OpenAllPacks();
    const Ref<Object> window = InstantiateTemplate(sample);
    Step(2);
    return window;
}
