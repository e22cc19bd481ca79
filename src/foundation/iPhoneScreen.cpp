#include "foundation/iPhoneScreen.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace iPhoneScreen {
namespace {

constexpr float MillimetresPerInch = 25.4f;

struct BaseScreen {
    Vec2 size{1334, 750};
};

Vec2 ScreenSize() {
    return Service<Screen>().Size();
}

float PixelsPerInch() {
    const float density = Service<Screen>().density;
    return density > 0 ? density : 1;
}

} // namespace

void Initialize(CanvasScaler& canvasScaler) {
    canvasScaler.match = CurrentAspect() < BaseAspect() ? ScreenMatch::Width : ScreenMatch::Height;
    Local<BaseScreen>().size = canvasScaler.reference;
}

float CurrentScreenSizeX() {
    return ScreenSize().x;
}

int CurrentScreenSizeY() {
    return Service<Screen>().height;
}

float CurrentAspect() {
    return ScreenSize().x / ScreenSize().y;
}

float BaseScreenSizeX() {
    return Local<BaseScreen>().size.x;
}

float BaseScreenSizeY() {
    return Local<BaseScreen>().size.y;
}

float BaseAspect() {
    return BaseScreenSizeX() / BaseScreenSizeY();
}

float ScreenScale() {
    return std::min(CurrentAspect() / BaseAspect(), 1.0f);
}

float GetBiasScreenAlignY(AlignType type, float percent) {
    if (type == AlignType::Center) return 0;
    const float bias = BaseScreenSizeY() * (1 / ScreenScale() - 1) / 2 * percent;
    return type == AlignType::Lower ? -bias : bias;
}

Vec3 ScaleVector() {
    return Vec3(ScreenSize().y / BaseScreenSizeX());
}

float BaseHeightScale() {
    return ScreenSize().y / (ScaleVector().x * BaseScreenSizeY());
}

Vec2 GetTouchScaler() {
    return ScreenSize() / Local<BaseScreen>().size;
}

Vec2 TouchScreenPositionToBaseScreenPosition(Vec2 position) {
    return position;
}

bool InnerScreen(Vec3 position, float bias) {
    const Vec2 limit = ScreenSize() - bias;
    return position.x > bias && position.x < limit.x && position.y > bias && position.y < limit.y;
}

float GetPixelToMilliMeter(float pixels) {
    return pixels / PixelsPerInch() * MillimetresPerInch;
}

float GetMilliToPixel(float millimetres) {
    return PixelsPerInch() * millimetres / MillimetresPerInch;
}

float Get2DSizeToMilliMeter(float size) {
    return GetPixelToMilliMeter(size * GetTouchScaler().y);
}

} // namespace iPhoneScreen
