#include "tools/pack/texts/Phrases.h"

#include "engine/text/LineBreaking.h"
#include "engine/util/Utf.h"

#include <mecab.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace pack {
namespace {

/// The dictionary is named, and no settings file is read, so that every machine marks a text alike.
constexpr auto AnalyserOptions = "-r /dev/null -d " PURREL_PHRASE_DICTIONARY;

/// A word as the analyser found it: where it starts in its line, and its part of speech.
struct Word {
    size_t offset = 0;
    std::string_view surface;
    std::string partOfSpeech;
    std::string detail;
    std::string conjugation;
    std::string baseForm;
    /// Not in the dictionary.
    bool isUnknown = false;
};

class Analyser {
public:
    Analyser() : m_Tagger(MeCab::createTagger(AnalyserOptions)) {
        if (!m_Tagger) {
            throw std::runtime_error(std::string("the Japanese dictionary does not open (") + MeCab::getTaggerError() +
                                     "); the packages mecab and mecab-ipadic-utf8 have it");
        }
    }

    std::vector<Word> Split(std::string_view line) {
        const std::lock_guard lock(m_Busy);
        std::vector<Word> words;
        for (const MeCab::Node* node = m_Tagger->parseToNode(line.data(), line.size()); node; node = node->next) {
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0) continue;
            words.push_back(ReadWord(line, *node));
        }
        return words;
    }

private:
    static Word ReadWord(std::string_view line, const MeCab::Node& node) {
        Word word{.offset = static_cast<size_t>(node.surface - line.data()),
                  .surface = std::string_view(node.surface, node.length),
                  .isUnknown = node.stat == MECAB_UNK_NODE};
        const std::vector<std::string> fields = Fields(node.feature);
        word.partOfSpeech = fields.size() > 0 ? fields[0] : "";
        word.detail = fields.size() > 1 ? fields[1] : "";
        word.conjugation = fields.size() > 5 ? fields[5] : "";
        word.baseForm = fields.size() > 6 ? fields[6] : "";
        return word;
    }

    static std::vector<std::string> Fields(std::string_view feature) {
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            const size_t comma = feature.find(',', start);
            fields.emplace_back(feature.substr(start, comma - start));
            if (comma == std::string_view::npos) return fields;
            start = comma + 1;
        }
    }

    std::unique_ptr<MeCab::Tagger> m_Tagger;
    std::mutex m_Busy;
};

Analyser& SharedAnalyser() {
    static Analyser analyser;
    return analyser;
}

bool IsOneOf(const std::string& value, std::initializer_list<std::string_view> set) {
    return std::ranges::find(set, value) != set.end();
}

bool IsAllHiragana(std::string_view text) {
    const std::u32string codes = engine::DecodeUtf8(text);
    return !codes.empty() && std::ranges::all_of(codes, [](char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; });
}

/// Kana that the dictionary reads as a word of their own, though they are the end of the word before: a filler, a
/// verb of one kana, a run that it does not know.
bool IsStrayKana(const Word& word) {
    if (!IsAllHiragana(word.surface)) return false;
    const bool isOneKana = engine::DecodeUtf8(word.surface).size() == 1;
    return word.partOfSpeech == "フィラー" || word.isUnknown || (isOneKana && word.partOfSpeech == "動詞");
}

/// Whether a word leans on the one before it, so that both belong to one phrase.
bool LeansOnPrevious(const Word& word, const Word& previous) {
    if (IsOneOf(word.partOfSpeech, {"助詞", "助動詞"}) || IsStrayKana(word)) return true;
    if (IsOneOf(word.detail, {"非自立", "接尾", "句点", "読点", "括弧閉", "空白"})) return true;
    if (word.partOfSpeech == "記号" && word.detail == "一般") return true;
    if (previous.partOfSpeech == "接頭詞" || previous.detail == "括弧開") return true;
    // A compound verb that the dictionary does not know, as in 切り|かわる: a verb straight after the stem of another.
    if (previous.partOfSpeech == "動詞" && previous.conjugation == "連用形" && word.partOfSpeech == "動詞") return true;
    // A compound noun, and a noun made a verb by する or できる.
    if (previous.partOfSpeech != "名詞") return false;
    return word.partOfSpeech == "名詞" || IsOneOf(word.baseForm, {"する", "できる"});
}

bool EndsInJapanese(std::string_view text) {
    size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xc0) == 0x80) {
        --start;
    }
    if (start == 0) return false;
    --start;
    return engine::IsJapanese(engine::NextCodePoint(text, start));
}

bool StartsInJapanese(std::string_view text) {
    size_t offset = 0;
    return !text.empty() && engine::IsJapanese(engine::NextCodePoint(text, offset));
}

std::string MarkLine(std::string_view line) {
    const std::vector<Word> words = SharedAnalyser().Split(line);
    std::string marked;
    size_t copied = 0;
    for (size_t index = 1; index < words.size(); ++index) {
        const Word& word = words[index];
        if (LeansOnPrevious(word, words[index - 1])) continue;
        const std::string_view before = line.substr(0, word.offset);
        if (!EndsInJapanese(before) || !StartsInJapanese(word.surface)) continue;
        marked += line.substr(copied, word.offset - copied);
        marked += engine::PhraseMarkUtf8;
        copied = word.offset;
    }
    marked += line.substr(copied);
    return marked;
}

} // namespace

std::string MarkPhrases(std::string_view text) {
    std::string marked;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        marked += MarkLine(text.substr(start, end - start));
        if (end == std::string_view::npos) return marked;
        marked += '\n';
        start = end + 1;
    }
}

std::string MarkPhrasesInPage(std::string_view page) {
    std::string marked;
    for (size_t start = 0; start < page.size();) {
        const size_t tag = std::min(page.find('<', start), page.size());
        marked += MarkPhrases(page.substr(start, tag - start));
        const size_t tagEnd = std::min(page.find('>', tag), page.size() - 1);
        marked += page.substr(tag, tagEnd + 1 - tag);
        start = tagEnd + 1;
    }
    return marked;
}

} // namespace pack
