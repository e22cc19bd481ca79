#include "tools/pack/texts/Phrases.h"

#include <gtest/gtest.h>

namespace {

/// The text with its phrase marks shown as bars.
std::string Marked(std::string_view text) {
    std::string marked = pack::MarkPhrases(text);
    for (size_t mark; (mark = marked.find("\u200b")) != std::string::npos;)
        marked.replace(mark, 3, "|");
    return marked;
}

TEST(Phrases, KeepEachWordWithWhatLeansOnIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"サイコロをふってみましょう。", "サイコロを|ふってみましょう。"},
        {"ダイヤを購入しますか？", "ダイヤを|購入しますか？"},
        {"ありがとうございました。", "ありがとうございました。"},
        {"少々お待ちください。", "少々|お待ちください。"},
        {"「きっぷ」をもらいました", "「きっぷ」を|もらいました"},
        {"目的地シャッフル", "目的地シャッフル"},
        {"街の名前をタップすると", "街の|名前を|タップすると"},
        // Words that the dictionary cuts in two stay whole.
        {"いまのきせかえが保存されていません", "いまの|きせかえが|保存されていません"},
        {"着がえますか？", "着がえますか？"},
        {"デコでいっぱいにしておくれ", "デコで|いっぱいにしておくれ"},
        // A verb joined to the one before it makes one word.
        {"飾りつけのモードに切りかわるよ。", "飾りつけの|モードに|切りかわるよ。"},
        {"雨がふりだしました", "雨が|ふりだしました"},
        {"今日行こう", "今日|行こう"},
        // Words of ours in kana that the dictionary does not know.
        {"広場のふんすい", "広場の|ふんすい"},
        {"きょうのむりょうガチャ", "きょうの|むりょうガチャ"},
        {"空の上から街をひとりじめ。", "空の上から|街を|ひとりじめ。"},
    };
    for (const auto& [text, phrases] : cases) {
        EXPECT_EQ(Marked(text), phrases);
    }
}

TEST(Phrases, LeaveLinesMarkupAndOtherScriptsAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"ダイヤを{1}個つかって、\n{0}の目的地を入れかえますか？",
         "ダイヤを{1}個|つかって、\n{0}の|目的地を|入れかえますか？"},
        {"<color=#ff0000>100</color>コインを手に入れた", "<color=#ff0000>100</color>コインを|手に|入れた"},
        {"Purrel 開発チーム", "Purrel 開発チーム"},
        {"", ""},
    };
    for (const auto& [text, phrases] : cases) {
        EXPECT_EQ(Marked(text), phrases);
    }
}

TEST(Phrases, MarkTheWordsOfAPageButNotItsTags) {
    EXPECT_EQ(pack::MarkPhrasesInPage("<p title=\"あいさつ\">サイコロをふろう</p>"),
              "<p title=\"あいさつ\">サイコロを\u200bふろう</p>");
}

} // namespace
