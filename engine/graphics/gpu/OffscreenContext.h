#pragma once

namespace engine {

/// An OpenGL ES 3 context that needs no display. It is current while it lives.
class OffscreenContext {
public:
    /// Throws std::runtime_error when the machine has no driver for it.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* m_Display;
    void* m_Context = nullptr;
};

} // namespace engine
