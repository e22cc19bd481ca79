/*
 * Sets a label's words and draws them as glyphs. The work runs in steps that each keep their
 * result: GetText fetches the words, CurrentSetting parses them, Layout places them in the
 * rectangle and BuildMesh makes the triangles. A change at one step renews those after it, through
 * a new Setting or through SetVerticesDirty. Draw also picks the scale at which glyphs are
 * rendered, which has to be settled before Submit builds the mesh.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Describe.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSource.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

DESCRIBE(engine::Text, engine::Graphic) {
    FIELD_AS("text", m_Text);
    FIELD_AS("textId", m_TextId);
    OPTIONAL_FIELD(size);
    OPTIONAL_FIELD(align);
    OPTIONAL_FIELD(outline);
    OPTIONAL_FIELD(outlineColor);
    OPTIONAL_FIELD(bold);
    OPTIONAL_FIELD(wrap);
    OPTIONAL_FIELD(shrink);
    OPTIONAL_FIELD(lineSpacing);
    OPTIONAL_FIELD(markup);
    FIELD_AS("plain", m_IsPlain);
}

namespace engine {
namespace {

constexpr float SmallestGlyphScale = 0.1f;
/// While a text grows, its glyphs are magnified this much before they are rendered anew.
constexpr float MostMagnification = 1.4f;

bool IsSameScale(float first, float second) {
    constexpr float Tolerance = 0.001f;
    return std::abs(first - second) <= first * Tolerance;
}

} // namespace

Text::Text() {
    hit = false;
}

const std::string& Text::GetText() {
    const TextSource* source = m_TextId.empty() ? nullptr : FindService<TextSource>();
    // Asked again at each call until the source has the text. SetText then clears the id, so the
    // words stay as fetched.
    if (auto found = source ? source->FindText(m_TextId) : std::nullopt) SetText(std::move(*found));
    return m_Text;
}

void Text::SetText(std::string text) {
    m_Text = std::move(text);
    m_TextId.clear();
    m_IsPlain = false;
}

void Text::SetPlainText(std::string text) {
    SetText(std::move(text));
    // Has to follow SetText, which clears the flag.
    m_IsPlain = true;
}

void Text::SetTextId(std::string id) {
    SetText("");
    m_TextId = std::move(id);
}

std::string Text::MissingTextId() {
    GetText();
    return m_TextId;
}

float Text::PreferredWidth() {
    Setting& setting = CurrentSetting();
    if (!setting.preferredWidth) setting.preferredWidth = MeasureText(setting.characters, setting.style).x;
    return *setting.preferredWidth;
}

float Text::PreferredHeight() {
    Setting& setting = CurrentSetting();
    const float width = GetRect().Width();
    // Wrapping makes the height depend on the width, so the result holds for one width.
    if (!setting.heightAtWidth || setting.heightAtWidth->x != width) {
        setting.heightAtWidth = Vec2(width, MeasureText(setting.characters, setting.style, width).y);
    }
    return setting.heightAtWidth->y;
}

float Text::PreferredLength(int axis) {
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

const TextLayout& Text::Layout() {
    Setting& setting = CurrentSetting();
    const Vec2 box = GetRect().Extent();
    if (setting.box != box) {
        setting.box = box;
        setting.layout = LayOutText(setting.characters, setting.style, box);
        SetVerticesDirty();
    }
    return setting.layout;
}

void Text::Draw(const PaintState& state) {
    const TextLayout& layout = Layout();
    if (color.a <= 0 || layout.characters.empty()) return;
    const RectTransform& rect = GetRect();
    // Text may stick out past any edge, so the tested area grows on both sides by the full excess:
    // text 300 wide in a rectangle of 200 adds 100 left and right, plus the outline.
    const Vec2 reach = glm::max(layout.extent - rect.Extent(), Vec2(0)) + outline;
    if (!state.list.Shows(rect.LowerLeft() - reach, rect.UpperRight() + reach, state.toWorld)) return;

    const Mat4 toScreen = state.worldToScreen * state.toWorld;
    const Vec2 origin = Project(toScreen, Vec2(0));
    const float pixelsPerUnit = glm::distance(Project(toScreen, Vec2(0, size)), origin) / size;
    // Stops at a scale of zero, infinity or NaN, which a flattened transform or a size of 0 gives.
    if (!std::isnormal(pixelsPerUnit)) return;
    ChooseSharpness(pixelsPerUnit, state.canvasScale);

    // Glyphs of the right size are at their sharpest on whole pixels.
    const bool snaps = IsSameScale(pixelsPerUnit, m_GlyphScale);
    // The object's origin moves to the nearest whole pixel; as it is the zero point, the
    // unprojected position is itself the shift.
    const Vec2 shift = snaps ? Unproject(toScreen, glm::floor(origin + 0.5f)).value_or(Vec2(0)) : Vec2(0);
    Submit(state, glm::translate(state.toWorld, Vec3(shift, 0)));
}

void Text::BuildMesh(Mesh& mesh) {
    m_BuiltOutline = {outline, outlineColor};
    const Vec2 corner(GetRect().LowerLeft().x, GetRect().UpperRight().y);
    m_Page = BuildTextMesh(mesh, Layout(), corner, {color, outline, outlineColor, m_GlyphScale},
                           World::Current().Local<GlyphAtlas>());
}

bool Text::HasChanged() {
    Layout(); // Marks the vertices dirty when it has to set the text anew.
    return m_BuiltOutline != std::pair(outline, outlineColor);
}

Text::Setting& Text::CurrentSetting() {
    const std::string& text = GetText();
    const TextStyle style{size, lineSpacing, align, bold, wrap, shrink};
    const bool isRich = markup && !m_IsPlain;
    if (m_Setting.text != text || m_Setting.style != style || m_Setting.isRich != isRich) {
        // Replacing the whole Setting also empties the measured sizes and the box, which makes
        // Layout run again.
        m_Setting = {text, style, isRich, isRich ? ParseRichText(text) : ParsePlainText(text)};
    }
    return m_Setting;
}

void Text::ChooseSharpness(float pixelsPerUnit, float canvasScale) {
    // Rendering glyphs for every frame of a zoom would cost too much, so they are made to measure once it rests.
    float wanted = m_GlyphScale;
    // With glyphs at scale 1, a zoom through 1.3 magnifies them, 1.5 has them rendered again, and
    // the first draw at an unchanged scale makes them exact.
    if (IsSameScale(pixelsPerUnit, m_LastDrawnScale)) {
        wanted = std::max(pixelsPerUnit, SmallestGlyphScale);
    } else if (m_LastDrawnScale == 0 || pixelsPerUnit > m_GlyphScale * MostMagnification) {
        // Starting no lower than the canvas's scale spares a label that grows from a small size
        // further renders on the way up to it.
        wanted = std::max(pixelsPerUnit, canvasScale);
    }
    m_LastDrawnScale = pixelsPerUnit;
    if (IsSameScale(wanted, m_GlyphScale)) return;
    m_GlyphScale = wanted;
    SetVerticesDirty();
}

} // namespace engine
