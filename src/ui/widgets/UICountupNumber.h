#pragma once

#include "foundation/Engine.h"

/// Counts the text on its object from one number to another.
class UICountupNumber : public Component {
public:
    /// Time shows seconds as 2'05.
    enum class Type { Normal, Time };

    bool IsPlay() const { return m_IsCountupAnime; }
    void Set(int num);
    void Play(int startCount, int endCount, float countupAnimeSecond, float animeDelay);
    /// Makes the next frame the last.
    void Skip();

    void Update() override;

    Type m_Type = Type::Normal;

private:
    float m_CountupAnimeSecond = 0;
    float m_CountupAnimeTime = 0;
    float m_CountupAnimeDelay = 0;
    bool m_IsCountupAnime = false;
    int m_StartCount = 0;
    int m_EndCount = 0;
};
