#pragma once

namespace engine {

/// The service through which the game ends itself.
class Application {
public:
    /// The host ends the game after this frame.
    void Quit() { m_IsQuitting = true; }
    bool IsQuitting() const { return m_IsQuitting; }

private:
    bool m_IsQuitting = false;
};

} // namespace engine
