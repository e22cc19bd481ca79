/*
 * Types a tagged message into the balloon and keeps its reading state. Set resets that state and
 * types the first visible character; after that Update counts pauses down and types on, while Skip
 * and SetState run to the end at once. All of them go through TypeStep, which moves
 * m_MessageCurrentIndex over m_MessageOriginal and collects the visible text and its markup in
 * m_MessageCurrent. A positive m_MessageWait is what holds typing back, whether it came from the
 * delay or from a tag.
 */
#include "ui/hud/message/MenuMessageText.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Strings.h"
#include "engine/util/Utf.h"
#include "ui/screens/MenuTransition.h"

#include <fmt/format.h>

namespace {

std::string Colored(std::string_view text, std::string_view color) {
    return color.empty() ? std::string(text) : fmt::format("<color={}>{}</color>", color, text);
}

// The two names give 1 and 2, and other text is read as a number. Unreadable text gives 0, which
// OpenTag ignores.
int BallonNumber(const std::string& value) {
    if (value == "normal") return static_cast<int>(MenuMessageText::BallonType::Normal);
    if (value == "surprise") return static_cast<int>(MenuMessageText::BallonType::Surprise);
    return ParseInt(value).value_or(0);
}

} // namespace

DESCRIBE(MenuMessageText, Component) {
    FIELD(BallonSizeBaseOffset);
    FIELD(BackLogImageColor);
    FIELD(NextCursorAnimeYOffset);
    FIELD(MessageBallonSpriteList);
    FIELD(MessageBallonBoaderSizeList);
    FIELD(MessageBallonRoot);
    FIELD(MessageBallonImage);
    FIELD(MessageBallonTransition);
    FIELD(IsMessageBallonTransitionSystemOverride);
    FIELD(MessageText);
    FIELD(CharacterNameRoot);
    FIELD(CharacterNameText);
    // The cursor may be absent, so it is tested before each use.
    OPTIONAL_FIELD(m_NextCursor);
}

// The order matters here. SetBallonType mirrors the picture by m_BallonPosition, Measure needs the
// size of the name, and TypeStep may open the balloon, which is laid out with the measured size.
void MenuMessageText::Set(BallonType type, BallonPosition position, std::string message,
                          const std::string& characterName, float delay) {
    IsAppear = false;
    m_BallonPosition = position;
    m_MessageOriginal = std::move(message);
    m_MessageSpeed = MessageSpeedDefult;
    m_MessageTimer = 0;
    m_MessageWait = delay;
    Rewind();
    SetBallonType(type);
    MessageBallonRoot->GetObject().SetActive(false);
    MessageText->color = type == BallonType::None ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    SetCharacterName(characterName);
    Measure();
    TypeStep(AnalyMessageType::Normal);
    RefreshText();
    m_IsNextCursorAnime = false;
    if (m_NextCursor) m_NextCursor->GetObject().SetActive(false);
}

bool MenuMessageText::IsEnd() const {
    return IsMessageEnd() && m_MessageWait <= 0 && !MessageBallonTransition->IsPlay();
}

void MenuMessageText::Skip() {
    // A pending pause is cleared and the opening it held back is played, as Update would do when
    // the time runs out. The transition is skipped only after this and the typing, since both can
    // start it.
    if (std::exchange(m_MessageWait, 0.0f) > 0) PlayOpening();
    TypeToEnd(AnalyMessageType::Skip);
    MessageBallonTransition->Skip();
    RefreshText();
}

void MenuMessageText::SetNormal() {
    SetState(1, NormalCharaNameTagColor, AnalyMessageType::Skip, {}, false);
}

void MenuMessageText::SetBackLog() {
    SetState(BackLogImageColor, BackLogCharaNameTagColor, AnalyMessageType::BackLog, BackLogTextTagColor, false);
}

// The message is read again from its start. With BackLog its tags are dropped, so textColor is the
// only markup in the text; with Skip they are read and raise their events again.
void MenuMessageText::SetState(float grey, std::string_view nameColor, AnalyMessageType type,
                               std::string_view textColor, bool isCursorShown) {
    for (const auto& image : GetObject().GetAllInChildren<Image>(Search::IncludeInactive)) {
        // Alpha is kept, so only the brightness of the pictures changes.
        image->color = {grey, grey, grey, image->color.a};
    }
    CharacterNameText->SetText(Colored(m_CharaNameOriginal, nameColor));
    Rewind();
    TypeToEnd(type);
    MessageText->SetText(Colored(m_MessageCurrent, textColor));
    if (m_NextCursor) m_NextCursor->GetObject().SetActive(isCursorShown);
}

void MenuMessageText::SetCharacterName(const std::string& name) {
    m_CharaNameOriginal = name;
    CharacterNameText->SetText(name.empty() ? "" : Colored(name, NormalCharaNameTagColor));
    // The width is one square for each UTF-16 unit: a name of three letters at size 20 measures 60
    // by 20.
    m_CharacterNameSize = name.empty() ? Vec2(0) : Vec2(Utf16Length(name), 1) * CharacterNameText->size;
}

void MenuMessageText::Update() {
    if (m_MessageWait > 0) {
        // While a pause lasts, typing, cursor and slide all stand still. The frame in which it
        // runs out goes straight on to the typing.
        m_MessageWait = std::max(0.0f, m_MessageWait - Time::Delta());
        if (m_MessageWait > 0) return;
        PlayOpening();
    }
    if (!IsMessageEnd()) TypeOn();
    UpdateCursor();
    UpdateSlide();
}

// Once the typing speed's time has passed, the message is typed up to its end or its next pause.
void MenuMessageText::TypeOn() {
    m_MessageTimer += Time::Delta();
    if (m_MessageTimer < m_MessageSpeed) return;
    TypeToEnd(AnalyMessageType::Normal);
    RefreshText();
    // Time beyond the step is carried over: with a speed of 0.1 and a timer of 0.13, 0.03 stays
    // for the next step.
    m_MessageTimer -= m_MessageSpeed;
}

void MenuMessageText::Rewind() {
    m_MessageCurrent.clear();
    m_MessageCurrentIndex = 0;
}

void MenuMessageText::TypeToEnd(AnalyMessageType type) {
    // Only Normal stops at a pause; the other ways of reading run through to the end.
    while (!IsMessageEnd() && (type != AnalyMessageType::Normal || m_MessageWait <= 0)) {
        TypeStep(type);
    }
}

// Reads up to the next visible character, or to a tag that asks for a pause.
void MenuMessageText::TypeStep(AnalyMessageType type) {
    // Consecutive tags are read in one step. If a bold tag and a wait tag stand before "Hi", the
    // step ends after the wait tag with the index on "H", which is typed once the pause is over.
    while (!IsMessageEnd() && m_MessageOriginal[m_MessageCurrentIndex] == '<') {
        const size_t begin = m_MessageCurrentIndex + 1;
        const size_t end = m_MessageOriginal.find('>', begin);
        // A tag that is never closed swallows the rest of the message.
        m_MessageCurrentIndex = end == std::string::npos ? m_MessageOriginal.size() : end + 1;
        if (end == std::string::npos) return;
        if (type != AnalyMessageType::BackLog) ReadTag(m_MessageOriginal.substr(begin, end - begin), type);
        if (m_MessageWait > 0) return;
    }
    if (IsMessageEnd()) return;
    // The index counts bytes, so a whole code point is taken at once to keep a multi-byte
    // character in one piece.
    m_MessageCurrent += EncodeUtf8(NextCodePoint(m_MessageOriginal, m_MessageCurrentIndex));
    if (!IsAppear) OpenBallon();
}

// User tags act but stay out of the visible text, while other tags are copied into it. A closing
// tag is matched by name with the first open tag in the list; without a match it is copied as it
// stands.
void MenuMessageText::ReadTag(const std::string& tagString, AnalyMessageType type) {
    bool isShown = true;
    if (!tagString.starts_with('/')) {
        const TagData tag(tagString);
        isShown = !tag.IsUserTag();
        if (!tag.IsSelfClosing()) m_OpenTagList.push_back(tag);
        if (!OnTagOpen.IsEmpty()) OpenTag(tag, type);
        if (tag.IsSelfClosing()) CloseTag(tag);
    } else if (const auto open = std::ranges::find(m_OpenTagList, tagString.substr(1), &TagData::TagName);
               open != m_OpenTagList.end()) {
        // A copy is needed because erase destroys the listed tag before CloseTag uses it.
        const TagData tag = *open;
        isShown = !tag.IsUserTag();
        m_OpenTagList.erase(open);
        CloseTag(tag);
    }
    if (isShown) m_MessageCurrent += "<" + tagString + ">";
}

void MenuMessageText::OpenTag(const TagData& tag, AnalyMessageType type) {
    if (tag.m_UserTagType == TagData::UserTagType::Wait) {
        // Pauses add to what is pending: a delay of 1 and a leading wait of 0.5 make 1.5 seconds.
        if (type == AnalyMessageType::Normal)
            m_MessageWait += ParseFloat(tag.Attribute("time").value_or("")).value_or(0);
    } else if (tag.m_UserTagType == TagData::UserTagType::Ballon) {
        const int number = BallonNumber(tag.Attribute("ballon").value_or(""));
        // Zero and negative numbers are ignored, so a tag cannot switch the balloon to None.
        if (number > 0) SetBallonType(static_cast<BallonType>(number));
    } else {
        OnTagOpen(tag);
    }
}

void MenuMessageText::CloseTag(const TagData& tag) {
    if (tag.m_UserTagType != TagData::UserTagType::Wait) OnTagClose(tag);
}

// What has been typed so far is always shown with its markup closed.
void MenuMessageText::RefreshText() {
    // The closing tags go into a copy, so that m_MessageCurrent stays open for further typing.
    // User tags get none, as their opening was not copied either.
    std::string shown = m_MessageCurrent;
    for (const TagData& tag : m_OpenTagList) {
        if (!tag.IsUserTag()) shown += "</" + tag.TagName + ">";
    }
    MessageText->SetText(std::move(shown));
}
