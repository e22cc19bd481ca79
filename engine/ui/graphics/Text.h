#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutSize.h"

namespace engine {

/// A label. What does not fit its rectangle is still drawn, beyond the edges.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    /// The words, tags included.
    const std::string& GetText();
    /// Tags in it are read, unless `markup` is off.
    void SetText(std::string text);
    /// For anything that a player wrote: it shows exactly as it stands.
    void SetPlainText(std::string text);
    /// Shows the text that the TextSource has for an id such as "Global/102".
    void SetTextId(std::string id);
    /// The id that the TextSource has no text for; otherwise empty.
    std::string MissingTextId();

    /// The width without wrapping, and the height at the rectangle's present width. Both hold at once after a change.
    float PreferredWidth();
    float PreferredHeight();
    bool Overflows() { return Layout().overflows; }
    const TextLayout& Layout();

    const Texture* MainTexture() const override { return m_Page.get(); }
    void Draw(const PaintState& state) override;
    float PreferredLength(int axis) override;

    float size = 28;
    Alignment align = Alignment::MiddleCenter;
    /// The width of the rim around the letters; 0 for none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    bool bold = false;
    bool wrap = true;
    /// Makes the letters smaller, down to half their size, until they fit the rectangle.
    bool shrink = false;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    bool markup = true;

protected:
    void BuildMesh(Mesh& mesh) override;
    bool HasChanged() override;

private:
    DESCRIBED;

    /// What has been worked out from the words and the style. It is dropped when either changes.
    struct Setting {
        std::string text;
        TextStyle style;
        bool isRich = false;
        StyledText characters;
        std::optional<float> preferredWidth;
        std::optional<Vec2> heightAtWidth;
        std::optional<Vec2> box;
        TextLayout layout;
    };

    Setting& CurrentSetting();
    void ChooseSharpness(float pixelsPerUnit, float canvasScale);

    std::string m_Text;
    /// Cleared once its text has been fetched.
    std::string m_TextId;
    bool m_IsPlain = false;

    Setting m_Setting;
    std::shared_ptr<Texture> m_Page;
    std::pair<float, Color> m_BuiltOutline;
    float m_GlyphScale = 1;
    float m_LastDrawnScale = 0;
};

} // namespace engine
