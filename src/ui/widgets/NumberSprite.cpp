/*
 * Writes a text as a row of sprite objects, one for each character. OnCreated makes a fixed number
 * of slots, and has to run before SetString and SetColor, which work on them. Slot 0 is the
 * rightmost place, so SetString reads the text from its end, picks a sprite name for each
 * character, and then places and switches the slots.
 */
#include "ui/widgets/NumberSprite.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/widgets/SpriteSelectorBehaviour.h"

DESCRIBE(NumberFontSprite, Component) {}

DESCRIBE(NumberSprite, Component) {
    FIELD(m_Prefix);
    FIELD(m_CountMax);
    FIELD(m_ShowAll);
    FIELD(m_Alignment);
    FIELD(m_NumberSpriteObject);
    FIELD(m_Color);
}

void NumberFontSprite::Set(std::string_view spriteName) {
    if (const auto selector = GetObject().Get<QMLib::SpriteSelectorBehaviour>()) selector->Apply(spriteName);
}

void NumberFontSprite::SetColor(Color color) {
    // The digit may be drawn by a UI graphic or by a sprite renderer; whichever is there takes the
    // colour.
    if (const auto graphic = GetObject().Get<Graphic>()) graphic->color = color;
    if (const auto renderer = GetObject().Get<SpriteRenderer>()) renderer->color = color;
}

void NumberSprite::OnCreated() {
    for (int slot = 0; slot < m_CountMax; ++slot) {
        mSpriteArray.push_back(Instantiate(m_NumberSpriteObject, GetObject()));
        Object& digit = mSpriteArray.back()->GetObject();
        digit.SetName(std::to_string(slot));
        digit.SetLocalPosition(Vec3(0));
        digit.SetActive(m_ShowAll);
    }
    SetColor(m_Color);
}

void NumberSprite::SetString(const std::string& text) {
    // The stored text is empty-optional at first, so even an empty first text gets past this
    // check.
    if (std::exchange(mNumber, text) == text) return;

    // With three slots, "1234" shows 234; with five slots and m_ShowAll, "42" shows 00042.
    const size_t shown = m_ShowAll ? mSpriteArray.size() : std::min(text.size(), mSpriteArray.size());
    mWidth = 0;
    for (size_t slot = 0; slot < shown; ++slot) {
        mSpriteArray[slot]->Set(GetSpriteName(slot < text.size() ? text.rbegin()[slot] : '0'));
        mWidth += mSpriteArray[slot]->GetWidth();
    }

    float rightEnd = 0;
    // The right edge of the row, measured from the origin. Three digits have their centres at
    // -0.5, -1.5, -2.5 for Right, at 2.5, 1.5, 0.5 for Left, and at 1, 0, -1 for Center.
    if (m_Alignment != Align::Right) rightEnd = m_Alignment == Align::Left ? mWidth : mWidth / 2;
    for (size_t slot = 0; slot < mSpriteArray.size(); ++slot) {
        Object& digit = mSpriteArray[slot]->GetObject();
        digit.SetLocalPosition({rightEnd - 0.5f - slot, digit.LocalPosition().y, digit.LocalPosition().z});
        digit.SetActive(slot < shown);
    }
}

void NumberSprite::SetColor(Color color) {
    for (const auto& digit : mSpriteArray)
        digit->SetColor(color);
}

std::string NumberSprite::GetSpriteName(char character) const {
    switch (character) {
    case ',': return m_Prefix + "_comma";
    case '.': return m_Prefix + "_period";
    case '/': return m_Prefix + "_slash";
    case '\'': return m_Prefix + "_prime";
    case '"': return m_Prefix + "_doubleprime";
    // A digit such as 7 gives the prefix followed by "_07".
    default: return m_Prefix + "_0" + character;
    }
}
