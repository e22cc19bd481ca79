#pragma once

#include <string>

namespace engine {

/// The service that copies and pastes text.
class Clipboard {
public:
    /// Without a desktop the text stays inside the game.
    explicit Clipboard(bool hasDesktop) : m_HasDesktop(hasDesktop) {}

    std::string GetText() const;
    void SetText(std::string text);

private:
    bool m_HasDesktop;
    std::string m_Text;
};

} // namespace engine
