#include "engine/device/Clipboard.h"

#include "engine/text/LineBreaking.h"

#include <memory>

#include <SDL.h>

namespace engine {

std::string Clipboard::GetText() const {
    if (!m_HasDesktop) return m_Text;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string text) {
    // Another program would paste the phrase marks of our texts as they are.
    m_Text = WithoutPhraseMarks(text);
    if (m_HasDesktop) SDL_SetClipboardText(m_Text.c_str());
}

} // namespace engine
