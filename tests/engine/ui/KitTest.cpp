#include "engine/assets/AssetLibrary.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "tests/support/Journey.h"

namespace {

class KitTest : public Journey {
protected:
    Ref<Object> Show(const char* sample) {
        const Ref<Object> screen = ShowSample(sample);
        Look(sample);
        return screen;
    }
};

} // namespace

TEST_F(KitTest, AButtonClicksOnlyWhenReleasedOnItWhileInteractable) {
    Show("KitShopSample");
    const auto button = FindAll("とじる").at(0)->GetInParents<Button>();
    int clicks = 0;
    button->click.Add(button, [&clicks] { ++clicks; });
    const Vec2 centre = ScreenRect(button->GetObject()).Center();

    Tap("とじる");
    Drag(centre, centre + Vec2(0, 200));
    button->interactable = false;
    TapAt(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AWindowHoldsAnAnimationAndParticles) {
    const Ref<Object> sample = Show("KitLivelySample");
    Wait(0.5f);
    const auto particles = sample->GetInChildren<ParticleSystem>();
    EXPECT_TRUE(particles->IsAlive());
    EXPECT_GT(particles->GetObject().Parent()->LocalScale().x, 1.2f);
    Look("KitLivelySample");
}

TEST_F(KitTest, AListScrollsByDragAndSpringsBackToItsEnd) {
    const auto list = Show("KitControlsSample")->GetInChildren<ScrollView>();
    const Vec2 centre = ScreenRect(list->GetObject()).Center();
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 0.001);

    Drag(centre, centre + Vec2(0, 900));
    EXPECT_LT(list->NormalizedPosition().y, 0);
    Wait(2);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
}

TEST_F(KitTest, AFieldTakesTextUntilItIsLeft) {
    const auto field = Show("KitControlsSample")->GetInChildren<TextField>();
    field->limit = 3;
    Tap(field->GetObject());
    Type("ねこ😺");
    PressKey(Key::Left);
    Type("っ");
    Look("KitTextField");
    TapAt({5, 5});
    PressKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "ねっこ");
}

TEST_F(KitTest, AnchoredRectanglesFollowTheScreen) {
    const auto screen = Show("KitControlsSample");
    Host().Resize(1024, 768);
    Step();
    EXPECT_NEAR(RectTransform::Of(*screen).Height(), 1000.5f, 0.01);
    EXPECT_NEAR(ScreenRect(*screen->FindDescendant("bar")).Max().y, 768, 0.01);
}
