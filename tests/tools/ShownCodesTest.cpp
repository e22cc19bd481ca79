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
    EXPECT_EQ(codes.ShownTogether(), 2u);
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

// A player types a display id into the field beside the caption that it was shown beside: the field of a group of the
// name that held the code, which the field's path tells, whatever window each stands in.
TEST_F(ShownCodesTest, ACodeIsForTheFieldsOfTheGroupThatItWasShownIn) {
    Show({DisplayId});
    ShownCodes codes;
    codes.Note(*m_Window);
    ASSERT_EQ(codes.Latest().size(), 1u);
    EXPECT_EQ(codes.ShownTogether(), 1u);
    const ShownCode& code = codes.Latest().front();
    const std::string group = m_Labels.front()->GetObject().Parent()->Name();
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(code.group, group);
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Canvas/MenuDialogForm/" + group + "/field", true},
        {group + "/field", true},
        {"Canvas/MenuDialogForm/" + group + "/field#2", true},
        {"Canvas/MenuDialogForm/" + group + "s/field", false},
        {"Canvas/MenuDialogForm/code/field", false},
        {"Canvas/" + group, false},
        {"field", false},
    };
    for (const auto& [path, isFor] : cases) {
        EXPECT_EQ(ShownCodes::IsShownFor(code, path), isFor) << path;
    }
}

} // namespace
