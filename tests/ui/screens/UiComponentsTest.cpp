/*
 * Checks components of the menu screens over time and on unusual screen sizes. The fixture tests
 * build bare objects in code, add the component under test, let frames pass where time matters,
 * and read the outcome from the objects themselves: a position, an alpha, a height. The expected
 * numbers follow from the sizes and durations that the test sets, so changing a setup value means
 * working out its results again.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tests/ui/screens/ScreensTest.h"
#include "ui/screens/MenuDialogBase.h"
#include "ui/screens/MenuTransition.h"
#include "ui/screens/animation/UITweens.h"
#include "ui/screens/fade/MenuFade.h"
#include "ui/screens/fade/UIFadeRawImage.h"
#include "ui/screens/setters/UIBaseColorSetter.h"
#include "ui/screens/setters/UICanvasController.h"
#include "ui/widgets/UIAlign.h"
#include "ui/widgets/UIFitScreenScale.h"

namespace {

using UiComponentsTest = ScreensTest;
using PlayType = MenuTransition::AnimePlayType;

Ref<RectTransform> MakeRect(Vec2 size, const Ref<Object>& parent = {}) {
    const auto rect = Object::Create("Rect", parent)->Add<RectTransform>();
    rect->SetSize(size);
    return rect;
}

TEST_F(UiComponentsTest, ATransitionSlidesOutAndComesBackToItsPlaceEvenWhenTurnedRound) {
    Object& object = MakeRect({166, 100})->GetObject();
    object.SetLocalPosition({100, 20, 0});
    const auto transition = object.Add<MenuTransition>();
    transition->m_AnimeType = MenuTransition::AnimeType::FrameInLeft;

    transition->Play(PlayType::Close);
    Wait(0.2f);
    EXPECT_TRUE(transition->IsPlay());
    Wait(0.2f);
    EXPECT_FALSE(transition->IsPlay());
    // The slide covers 0.4 of 1600 and is counted from the object's own place: 100 - 640 = -540.
    EXPECT_NEAR(object.LocalPosition().x, 100 - 1600 * 0.4f, 0.01);

    transition->Play(PlayType::Open);
    Wait(0.2f);
    // The opening is caught under way, with the object still off its place. Ending at exactly
    // (100, 20, 0) shows that the caught position is not mistaken for the place to return to.
    transition->Play(PlayType::Close_Open);
    WaitUntil("the transition", [&] { return !transition->IsPlay(); });
    EXPECT_EQ(object.LocalPosition(), Vec3(100, 20, 0));
    EXPECT_FLOAT_EQ(object.Get<CanvasGroup>()->alpha, 1);
}

TEST_F(UiComponentsTest, ATweenGoesThereAndBackAndThenReports) {
    const auto object = Object::Create("Tween");
    const auto tween = object->Add<UIMoveAnimation>();
    int ends = 0;
    tween->ToPosition = {300, 0, 0};
    // Counting the calls, rather than setting a flag, would also reveal a report made at the
    // turning point.
    tween->FinishedAction = {tween, [&ends] { ++ends; }};
    tween->SetReverse(true);
    tween->Play();
    Wait(1);
    EXPECT_NEAR(object->LocalPosition().x, 300, 11);
    Wait(1.2f);
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiComponentsTest, ASceneFadeGoesOnFromItsCoverage) {
    const auto object = Object::Create("Fade");
    const auto image = object->Add<Image>();
    object->Add<FadeRawImage>()->maskRawImage = image;
    const auto fade = object->Add<MenuFade>();
    fade->SetFadeRange(0.5f);
    // A whole fade takes 2 seconds, so the coverage falls by 0.5 a second from where it stands:
    // 0.5 - 0.25 = 0.25 after half a second, and 0 after one second.
    fade->FadeIn(2);
    Wait(0.5f);
    EXPECT_NEAR(image->color.a, 0.25f, 0.02f);
    Wait(0.6f);
    EXPECT_FALSE(fade->IsFade());
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(UiComponentsTest, RectanglesFitWiderAndTallerScreens) {
    Host().Resize(2160, 1080);
    const auto wide = MakeRect({1334, 750});
    wide->GetObject().Add<UIFitScreenScale>()->FitScreenExec();
    // The screen is twice as wide as it is high, so the height of 750 goes with a width of 1500.
    EXPECT_NEAR(wide->Width(), 1500, 0.01);

    Host().Resize(1024, 768);
    // At 4:3 a width of 1334 goes with a height of 1000.5. The 700 grows by 1000.5 / 750 to 933.8,
    // and adding the component is enough for that.
    const auto tall = MakeRect({1334, 700});
    const auto fitter = tall->GetObject().Add<UIFitScreenScale>();
    EXPECT_NEAR(tall->Height(), 933.8, 0.01);
    // Now the 50 that 700 leaves free of 750 stay free: 1000.5 - 50 = 950.5. The sum starts from
    // the first height of 700, not from the 933.8 of the earlier fit.
    fitter->IsSpaceKeep = true;
    fitter->FitScreenExec();
    EXPECT_NEAR(tall->Height(), 950.5, 0.01);

    // Half of the extra height, (1000.5 - 750) / 2 = 125.25, is the way down to the lower edge.
    tall->GetObject().Add<UIAlign>()->mAlignType = iPhoneScreen::AlignType::Lower;
    Step(2);
    EXPECT_NEAR(tall->Position().y, -125.25, 0.01);
}

TEST_F(UiComponentsTest, AWindowStacksItsElementsAndFitsItsFrame) {
    struct StackedWindow : MenuDialogBase {
        void Initialize() override {
            m_TitleText = MakeRect({400, 0}, GetObject())->GetObject().Add<Text>();
            m_DescriptionText = MakeRect({400, 0}, GetObject())->GetObject().Add<Text>();
            m_CustomRoot = MakeRect({400, 50}, GetObject());
            m_BackGround = MakeRect({500, 0}, GetObject());
            m_ButtonRoot = MakeRect({400, 80}, GetObject());
        }
        void SetCustomParam(const DialogValue& arg) override { m_CustomRoot->SetHeight(*arg.As<float>()); }
        using MenuDialogBase::m_BackGround, MenuDialogBase::m_ButtonRoot, MenuDialogBase::m_CustomRoot;
    };
    const auto window = Object::Create("Window")->Add<StackedWindow>();
    window->Open(DialogParameter::OpenParameter());
    // Without a parameter the custom part's 50 is not counted: 70 above, 80 of buttons and 70
    // below make 220.
    EXPECT_FLOAT_EQ(window->m_BackGround->Height(), 220);
    EXPECT_FLOAT_EQ(window->m_ButtonRoot->Position().y, 0);

    window->Open(DialogParameter::With(30.0f));
    // The custom part adds its 30 and a gap of 40, which makes 290. Counted from the frame's top
    // at 145, its centre is at 145 - 70 - 15 = 60, and that of the buttons at 145 - 70 - 30 - 40 -
    // 40 = -35.
    EXPECT_FLOAT_EQ(window->m_BackGround->Height(), 290);
    EXPECT_FLOAT_EQ(window->m_CustomRoot->Position().y, 60);
    EXPECT_FLOAT_EQ(window->m_ButtonRoot->Position().y, -35);
}

TEST_F(UiComponentsTest, ABaseColorReplacesTheRainbowAndKeepsTheAlpha) {
    using ColorType = UIBaseColorManager::ColorType;
    const auto root = Object::Create("Root");
    const auto image = Object::Create("Child", root)->Add<Image>();
    image->SetAlpha(0.5f);
    const auto setter = root->Add<UIBaseColorSetter>();
    setter->SetColorType(ColorType::Rainbow);
    Wait(0.1f);
    EXPECT_NEAR(image->color.g, 0.5f, 0.01f);

    setter->SetColorType(ColorType::Warning);
    Wait(0.1f);
    EXPECT_EQ(image->color, UIBaseColorManager::Instance()->GetBaseColor(ColorType::Warning).WithAlpha(0.5f));
    EXPECT_EQ(UIBaseColorManager::Instance()->AddColorTag("a", ColorType::None), "<Color=#ffffff>a</Color>");
}

TEST_F(UiComponentsTest, ANameReachesInactiveDescendantsButNeverTheRoot) {
    // The root and the label share a name, so a search that counted the root would switch off the
    // wrong object.
    const auto root = Object::Create("Icon");
    const auto controller = root->Add<UICanvasController>();
    const auto label = Object::Create("Icon", Object::Create("Row", root))->Add<Text>();
    controller->SetActive("Icon", false);
    controller->SetText("Icon", "7");
    EXPECT_TRUE(root->IsActive());
    EXPECT_FALSE(controller->Find<Text>("Icon"));
    EXPECT_EQ(label->GetText(), "7");
}

TEST(MenuUtilityDirection, TheDiagonalsBelongToTheSideBeforeThem) {
    using enum MenuUtility::DIRECTION_4;
    // The angles are in degrees. Going counter-clockwise, a diagonal still belongs to the side it
    // ends: 45 is RIGHT and 45.5 is UP. The first pair is spelled out because the bare braces
    // after it cannot give the list its type.
    for (const auto& [degrees, side] : {std::pair(45.0f, RIGHT), {45.5f, UP}, {135, UP}, {-45, DOWN}, {-135, LEFT}}) {
        EXPECT_EQ(MenuUtility::RadianToDirection4(degrees), side) << degrees;
    }
}

} // namespace
