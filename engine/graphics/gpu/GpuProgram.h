#pragma once

#include "engine/graphics/Pixel.h"

#include <vector>

namespace engine {

class Material;
struct Shader;

/// A shader compiled for the graphics device. The main texture is read from unit 0, and texture properties from the
/// units after it.
class GpuProgram {
public:
    /// Throws std::runtime_error with the compiler's message.
    explicit GpuProgram(const Shader& shader);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    void Use(const Mat4& toClipSpace, Pixel tint, const Material& material) const;

private:
    const Shader& m_Shader;
    unsigned m_Program;
    int m_MatrixLocation;
    int m_TintLocation;
    std::vector<int> m_PropertyLocations;
};

} // namespace engine
