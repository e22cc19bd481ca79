#pragma once

#include "foundation/Engine.h"

/// One digit of a NumberSprite, a unit wide. It shows its picture through the selector on its object, if there is one.
class NumberFontSprite : public Component {
public:
    void Set(std::string_view spriteName);
    void SetColor(Color color);
    float GetWidth() const { return 1; }
};

/// A number written with one picture for each character.
class NumberSprite : public Component {
public:
    /// The part of the row that stands at the object's origin.
    enum class Align { Right, Left, Center };

    float Width() const { return mWidth; }
    void SetNumberString(int num) { SetString(std::to_string(num)); }
    /// A text that is longer than the row shows its end.
    void SetString(const std::string& text);
    void SetColor(Color color);
    std::string GetSpriteName(char character) const;

    void OnCreated() override;

private:
    DESCRIBED;

    std::string m_Prefix;
    int m_CountMax = 0;
    /// Whether the unused places show zeros.
    bool m_ShowAll = false;
    Align m_Alignment = Align::Right;
    Ref<NumberFontSprite> m_NumberSpriteObject;
    Color m_Color = Color::White();
    std::optional<std::string> mNumber;
    float mWidth = 0;
    /// The last character first.
    std::vector<Ref<NumberFontSprite>> mSpriteArray;
};
