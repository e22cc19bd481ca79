#include "tools/crawl/ShownCodes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/Journey.h"
#include "tools/rig/Controls.h"

namespace {

/// A window with a text field and labels of its own, which show what each case needs.
class ShownCodesTest : public Journey {
protected:
    void SetUp() override {
        m_Window = ShowSample("KitControlsSample");
        m_Field = m_Window->GetInChildren<TextField>();
        for (const Ref<Text>& text : m_Window->GetAllInChildren<Text>()) {
            if (!text->GetObject().GetInParents<TextField>()) m_Labels.push_back(text);
        }
    }

    /// Shows the texts on the window's first labels, as a window of the game shows a display id and a code.
    void Show(const std::vector<std::string>& texts) {
        for (size_t index = 0; index < texts.size(); ++index) {
            m_Labels.at(index)->SetPlainText(texts[index]);
        }
        Step();
    }

    void Hold(const std::string& text) {
        m_Field->SetText(text);
        Step();
    }

    Ref<Object> m_Window;
    Ref<TextField> m_Field;
    std::vector<Ref<Text>> m_Labels;
};

constexpr auto DisplayId = "387420491";
constexpr auto Code = "K7QWZP3MXN2H";
constexpr auto NextCode = "HNRSTUVWXYZA";

std::vector<std::string> TextsOf(const std::vector<ShownCode>& codes) {
    std::vector<std::string> texts;
    for (const ShownCode& code : codes) {
        texts.push_back(code.text);
    }
    return texts;
}

TEST_F(ShownCodesTest, KeepsTheCodesThatTheWindowShowsButNotWhatAFieldHolds) {
    Show({DisplayId, "Traveller", "12345", "ABCDEFGHJKLm", Code});
    Hold("ZZZZZZZZZZZZ");
    ShownCodes codes;
    codes.Note(*m_Window);
    EXPECT_THAT(TextsOf(codes.Latest()), testing::ElementsAre(DisplayId, Code));
}

// Another code issued for the same account shows beside the same display id: both are what the player copies next,
// and the new code is told apart from the one before, so that what was tried with that one is new again.
TEST_F(ShownCodesTest, ACodeIssuedAgainReplacesTheOneBeforeAndKeepsTheDisplayIdBesideIt) {
    ShownCodes codes;
    Show({DisplayId, Code});
    codes.Note(*m_Window);
    Show({DisplayId, NextCode});
    codes.Note(*m_Window);
    EXPECT_THAT(TextsOf(codes.Latest()), testing::ElementsAre(DisplayId, NextCode));
    const std::string field = m_Field->GetObject().Path();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {NextCode, field + " holds the code shown 3\n"},
        {DisplayId, field + " holds the code shown 1\n"},
        {Code, ""},
        {std::string(NextCode) + "2", ""},
        {"", ""},
    };
    for (const auto& [text, held] : cases) {
        Hold(text);
        EXPECT_EQ(codes.HeldBy(ControlsInReach()), held) << text;
    }
}

} // namespace
