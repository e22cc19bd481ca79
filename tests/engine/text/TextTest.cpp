#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/util/Utf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float Em = 20;

/// The lines of a text in a box so many full-width characters wide, joined by bars.
std::string Lines(std::string_view text, float columns) {
    std::u32string joined;
    int line = 0;
    for (const auto& character : LayOutText(ParsePlainText(text), {.size = Em}, {columns * Em, 999}).characters) {
        joined.append(character.line - std::exchange(line, character.line), U'|');
        if (character.code != U'\n') joined += character.code;
    }
    return EncodeUtf8(joined);
}

std::string Shown(std::string_view markup) {
    std::u32string codes;
    for (const auto& character : ParseRichText(markup)) {
        if (Font::Default().Advance(character.code) > 0) codes += character.code;
    }
    return EncodeUtf8(codes);
}

TEST(TextLayout, BreaksLinesByTheJapaneseRules) {
    const std::tuple<const char*, float, const char*> cases[] = {
        {"あいうえおか", 4, "あいうえ|おか"},
        {"あいうえ。お", 4, "あいう|え。お"},
        {"あいうしゃー", 4, "あいう|しゃー"},
        {"あいうえぇ", 4, "あいう|えぇ"},
        {"あいう「え」", 4, "あいう|「え」"},
        {"あいう1200円", 4, "あいう|1200円"},
        {"roll the dice", 2.5f, "roll |the |dice"},
        {"あ\n\nい", 4, "あ||い"},
        {"あい", 0, "あ|い"},
    };
    for (const auto& [text, columns, lines] : cases) {
        EXPECT_EQ(Lines(text, columns), lines) << text;
    }
}

TEST(TextLayout, BreaksOurTextsOnlyBetweenPhrases) {
    const std::tuple<const char*, float, const char*> cases[] = {
        // A player's words, which have no marks, break wherever the rules allow.
        {"サイコロをふってみよう。", 8, "サイコロをふって|みよう。"},
        {"サイコロを\u200bふってみよう。", 8, "サイコロを\u200b|ふってみよう。"},
        {"ダイヤを\u200b購入しますか？", 8, "ダイヤを\u200b|購入しますか？"},
        // A phrase longer than its line breaks inside, by the rules.
        {"あいうえおかき\u200bくけ", 4, "あいうえ|おかき\u200b|くけ"},
        // A text that fits in two lines is set in two rather than break a short first line off before a long phrase,
        // though that takes a break inside the phrase; a first line that is not short keeps its break.
        {"みの\u200bサイコロをつかいますよろしいでしょうか", 12, "みの\u200bサイコロをつかいます|よろしいでしょうか"},
        {"みの\u200bサイコロを\u200bつかいます。\u200bよろしいでしょうか", 12,
         "みの\u200bサイコロを\u200b|つかいます。\u200b|よろしいでしょうか"},
        // One that does not fit in two breaks between its phrases first.
        {"みの\u200bサイコロをつかいますよろしいでしょうかね", 10,
         "みの\u200b|サイコロをつかいます|よろしいでしょうかね"},
    };
    for (const auto& [text, columns, lines] : cases) {
        EXPECT_EQ(Lines(text, columns), lines) << text;
    }
}

TEST(TextLayout, AlignsInItsBox) {
    const auto penAt = [](Alignment align) {
        return LayOutText(ParsePlainText("あい"), {.size = Em, .align = align}, {100, 60}).characters[0].pen;
    };
    const Vec2 corner = penAt(Alignment::UpperLeft);
    EXPECT_EQ(corner.x, 0);
    EXPECT_LT(glm::distance(penAt(Alignment::MiddleCenter) - corner, Vec2(30, -20)), 0.01f);
    EXPECT_LT(glm::distance(penAt(Alignment::LowerRight) - corner, Vec2(60, -40)), 0.01f);
}

TEST(TextLayout, ShrinksToFitButNotBeyondReading) {
    const StyledText text = ParsePlainText("あいうえおかきくけこ");
    EXPECT_TRUE(LayOutText(text, {.size = Em}, {150, 24}).overflows);
    const TextLayout shrunk = LayOutText(text, {.size = Em, .shrink = true}, {150, 24});
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_NEAR(shrunk.extent.x, 145, 6);
    EXPECT_TRUE(LayOutText(text, {.size = Em, .shrink = true}, {40, 12}).overflows);
}

TEST(RichText, NestsTagsInAnyLetterCase) {
    const StyledText text = ParseRichText("a<COLOR=#FF0000>b<Size=40><b>c</b></size></Color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, Color::Parse("#ff0000"));
    EXPECT_EQ(text[2].color, text[1].color);
    EXPECT_EQ(text[2].size, 40);
    EXPECT_TRUE(text[2].bold);
    EXPECT_FALSE(text[3].color || text[3].size || text[3].bold);
}

TEST(RichText, LeavesAloneWhatIsNoTag) {
    for (const char* text : {"1<2>0", "(>_<)", "<size=big>a", "a</b>", "<color=#12>", "<"}) {
        EXPECT_EQ(Shown(text), text);
    }
    EXPECT_EQ(Shown(EscapeMarkup("<size=99>ねこ")), "<size=99>ねこ");
}

TEST(Font, SetsLettersByTheirShapeAndDigitsAlike) {
    Font& font = Font::Default();
    EXPECT_LT(font.Advance(U'l'), font.Advance(U'm') * 0.6f);
    EXPECT_LT(font.Advance(U'i'), font.Advance(U'o'));
    EXPECT_LT(font.Advance(U' '), font.Advance(U'あ') / 2);
    EXPECT_EQ(font.Advance(U'1'), font.Advance(U'8'));
    EXPECT_EQ(font.Advance(U'ー'), font.Advance(U'あ'));
    // A letter's picture lies inside the room that it takes.
    const int size = 40 * GlyphKey::UnitsPerPixel;
    for (const char32_t letter : {U'l', U'm', U'W', U'j'}) {
        const GlyphBitmap bitmap = font.Render({letter, size});
        EXPECT_GE(bitmap.left, 0) << char(letter);
        EXPECT_LE(bitmap.left + bitmap.width, std::ceil(font.Advance(letter) * 40) + 1) << char(letter);
    }
}

/// In pixels at `size`: from the last ink of `first` to the first ink of `second`, set one after the other.
float InkGap(char32_t first, char32_t second, int size) {
    Font& font = Font::Default();
    const GlyphBitmap before = font.Render({first, size * GlyphKey::UnitsPerPixel});
    const GlyphBitmap after = font.Render({second, size * GlyphKey::UnitsPerPixel});
    return font.Advance(first) * static_cast<float>(size) - static_cast<float>(before.left + before.width) +
           static_cast<float>(after.left);
}

// "ID" set with the room of two curves read as one letter.
TEST(Font, GivesStemsMoreRoomThanCurvesOrSlants) {
    constexpr int Size = 40;
    const float stems = InkGap(U'I', U'D', Size);
    EXPECT_GE(stems, 0.12f * Size);
    EXPECT_GE(InkGap(U'l', U'l', Size), 0.12f * Size);
    EXPECT_LT(InkGap(U'o', U'o', Size), stems * 0.7f);
    EXPECT_LT(InkGap(U'V', U'A', Size), stems * 0.7f);
}

TEST(Font, FallsBackForCharactersThatItLacks) {
    const int size = 24 * GlyphKey::UnitsPerPixel;
    EXPECT_TRUE(Font::Default().Render({U'😺', size}).colored);
    EXPECT_EQ(Font::Default().Render({U'\U0010fffd', size}).pixels, Font::Default().Render({U'□', size}).pixels);
}

} // namespace
} // namespace engine
