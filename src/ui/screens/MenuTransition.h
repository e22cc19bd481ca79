#pragma once

#include "foundation/Engine.h"

/// Slides, scales or fades its object in when it opens and out when it closes, on unscaled time. The outermost
/// transition of a tree also fades the whole tree.
class MenuTransition : public Component {
public:
    enum class AnimeType {
        None,
        FrameInLeft,
        FrameInRight,
        FrameInTop,
        FrameInBottom,
        ScaleInWidth,
        ScaleInHeight,
        ScaleIn,
        Alpha,
        Kind
    };
    enum class AnimePlayType { Open, Close, Close_Open };

    // These act on the root and its active descendants. A missing root plays nothing.
    static void MenuTransitionPlay(const Ref<Object>& menuRoot, AnimePlayType animePlayType, float delay = 0,
                                   float speedMag = 1);
    static bool IsMenuTransitionPlay(const Ref<Object>& menuRoot);
    static void MenuTransitionSkip(const Ref<Object>& menuRoot);
    /// Plays the state "Open" or "Close" of every animator that has it.
    static void MenuOpenCloseAnimationPlay(const Ref<Object>& menuRoot, AnimePlayType animePlayType);
    static bool IsMenuTransitionAnimationPlay(const Ref<Object>& menuRoot, AnimePlayType animePlayType);

    /// Without `isForceUpdate` the play starts with the next update.
    void Play(AnimePlayType animePlayType, float delay = 0, float speedMag = 1, bool isForceUpdate = true);
    /// The present type comes back when this play ends.
    void SetAnimeTypeAndPlay(AnimeType animeType, AnimePlayType animePlayType, float delay = 0, float speedMag = 1);
    void Skip();
    bool IsPlay() const { return m_IsPlay; }

    void Update() override;

    AnimeType m_AnimeType = AnimeType::None;
    /// Seconds, added to the delay of every play.
    float Delay = 0;
    bool IsOpenAnimePlay = true;
    bool IsCloseAnimePlay = true;
    /// Makes the next play a pop-in.
    bool IsSelected = false;

private:
    DESCRIBED;

    struct Request {
        AnimePlayType type = AnimePlayType::Open;
        float delay = 0;
        float speedMag = 1;
    };

    void PlayStart(Request request);
    /// Puts back what the last play changed.
    void ResetParameter();
    void ChooseStartState();
    Vec3 StartScale() const;
    Vec3 SlideOffset() const;
    float Ratio() const;
    void Apply(float ratio);
    void Finish();

    /// The shares of the way to the screen's edge that a slide covers.
    float m_MoveAnimeScaleX = 0.4f;
    float m_MoveAnimeScaleY = 0.2f;

    std::optional<Request> m_Request;
    AnimeType m_SaveAnimeType = AnimeType::None;
    bool m_IsPlay = false;
    bool m_IsClosing = false;
    bool m_IsAutoOpen = false;
    /// Seconds along the path, from the start state to the object's own.
    float m_AnimeTime = 0;
    float m_AnimeEndTime = 0;
    float m_DelayTime = 0;

    Vec3 m_OriginalLocalPosition{0};
    Vec3 m_OriginalLocalScale{1};
    // Each is there only while the play animates it.
    std::optional<Vec3> m_StartLocalPosition;
    std::optional<Vec3> m_StartLocalScale;
    bool m_IsColorAnime = false;
};
