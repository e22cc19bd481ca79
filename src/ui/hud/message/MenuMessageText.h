#pragma once

#include "foundation/Engine.h"
#include "ui/hud/message/TagData.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine
class MenuTransition;

/// A message window. It types a tagged message into a balloon that it fits round the text, pauses where the tags say,
/// hands their cues to its owner, and shows a bobbing cursor when the message is complete.
class MenuMessageText : public Component {
public:
    /// Seconds for each typing step: none, so that a message is typed up to its next pause at once.
    static constexpr float MessageSpeedDefult = 0;
    static constexpr int MessageTextLineLengthMax = 20;
    static constexpr float BallonWidthMin = 320;
    static constexpr float BallonHeightMin = 40;
    static constexpr auto NormalCharaNameTagColor = "#FFFFFF";
    static constexpr auto BackLogCharaNameTagColor = "#888888";
    static constexpr auto BackLogTextTagColor = "#444444";

    enum class BallonType { None, Normal, Surprise, Kind };
    enum class BallonPosition { Left, Center, Right, Kind };
    /// How a message is read: with its pauses, without them, only to measure it, or without any tags.
    enum class AnalyMessageType { Normal, Skip, Check, BackLog };

    /// The widths of the balloon picture's borders: up, down, left and right.
    struct BorderSize {
        float U = 0;
        float D = 0;
        float L = 0;
        float R = 0;
        FIELDS(U, D, L, R)
    };

    void Set(BallonType type, BallonPosition position, std::string message, const std::string& characterName = {},
             float delay = 0);
    /// The message is complete, and nothing moves any more.
    bool IsEnd() const;
    /// Shows the rest at once.
    void Skip();

    // These show the whole message again.
    void SetNormal();
    void SetBackLog();
    void SetBackLogRead() { SetNormal(); }
    void SetState(float grey, std::string_view nameColor, AnalyMessageType type, std::string_view textColor,
                  bool isCursorShown);

    /// A type without a picture is ignored.
    void SetBallonType(BallonType type);
    /// Turns the balloon upside down.
    void SetBallonNegaY();
    void SetCharacterName(const std::string& name);
    /// Slides the window there.
    void SetNextPosition(Vec3 localPosition);

    Vec2 GetBallonSize() const;
    BorderSize GetBorderSize() const { return m_BallonBorderSize; }
    Vec3 GetBallonLocalPosition() const;

    void Update() override;

    using TagOpenDeledate = Event<const TagData&>;
    using TagCloseDeledate = Event<const TagData&>;
    /// Raised with the message's own component once its first visible character shows.
    using BallonAppearDeledate = Event<MenuMessageText&>;

    /// Without a listener here, pauses and changes of the balloon are dropped too.
    TagOpenDeledate OnTagOpen;
    TagCloseDeledate OnTagClose;
    BallonAppearDeledate OnBallonAppear;
    /// The balloon has opened for this message.
    bool IsAppear = false;

private:
    DESCRIBED;

    bool IsMessageEnd() const { return m_MessageCurrentIndex >= m_MessageOriginal.size(); }
    void Rewind();
    void TypeStep(AnalyMessageType type);
    void TypeOn();
    void TypeToEnd(AnalyMessageType type);
    void ReadTag(const std::string& tagString, AnalyMessageType type);
    void OpenTag(const TagData& tag, AnalyMessageType type);
    void CloseTag(const TagData& tag);
    void RefreshText();

    void Measure();
    void OpenBallon();
    void PlayOpening();
    void LayOutBallon();
    void PlaceName(float imageWidth);
    void UpdateCursor();
    void UpdateSlide();

    Vec2 BallonSizeBaseOffset{52, 35};
    float BackLogImageColor = 0.5f;
    float NextCursorAnimeYOffset = 20;
    std::vector<AssetPtr<Sprite>> MessageBallonSpriteList; ///< By type, from Normal on.
    std::vector<BorderSize> MessageBallonBoaderSizeList;   ///< By type, from None on.
    Ref<RectTransform> MessageBallonRoot;
    Ref<Image> MessageBallonImage;
    Ref<MenuTransition> MessageBallonTransition;
    bool IsMessageBallonTransitionSystemOverride = true; ///< The position decides the transition.
    Ref<Text> MessageText;
    Ref<RectTransform> CharacterNameRoot;
    Ref<Text> CharacterNameText;
    Ref<RectTransform> m_NextCursor;

    std::string m_MessageOriginal;
    std::string m_MessageCurrent;
    size_t m_MessageCurrentIndex = 0;
    float m_MessageSpeed = MessageSpeedDefult;
    float m_MessageTimer = 0;
    float m_MessageWait = 0; ///< Seconds of pause that are pending.
    std::vector<TagData> m_OpenTagList;

    std::string m_CharaNameOriginal;
    Vec2 m_CharacterNameSize{0};
    Vec2 m_MessageTextBaseSize{0};
    BallonType m_BallonType = BallonType::None;
    BallonPosition m_BallonPosition = BallonPosition::Center;
    BorderSize m_BallonBorderSize;

    bool m_IsGotoNextPosition = false;
    Vec3 m_StartPosition{0};
    Vec3 m_NextPosition{0};
    float m_GotoNextPositionTimer = 0;
    bool m_IsNextCursorAnime = false;
    float m_NextCursorAnimeTimer = 0;
    Vec3 m_NextCursorLocalPositionOriginal{0};
};
