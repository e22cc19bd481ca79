/*
 * Draws a fixed scene straight through the GL, as a bare cost to set beside the game's. Run makes
 * a context and then a Device, whose constructor leaves the framebuffer, program, picture, buffer
 * and blending set; Draw depends on that state and sets none of it again. For each frame Scene
 * computes the vertices on the CPU, and Draw uploads them, draws them in one call and waits for
 * the GL. The first frame only gives a moment on the clock, and the later ones give the median.
 */
#include "tools/bench/FloorLoop.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/gpu/OffscreenContext.h"
#include "tools/bench/FrameTimes.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Positions come in screen pixels and are mapped to the clip range of -1 to 1: a quarter of the
// screen's width becomes 0.25 * 2 - 1 = -0.5.
constexpr auto VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec2 screen;
out vec2 fragmentUv;
void main() {
    fragmentUv = uv;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr auto FragmentShader = R"(#version 300 es
precision mediump float;
in vec2 fragmentUv;
uniform sampler2D picture;
out vec4 colour;
void main() {
    colour = texture(picture, fragmentUv);
})";

/// The picture holds the backdrop on its left half and the sprite, a soft disc, on its right.
constexpr int PictureSide = 64;

struct Vertex {
    float x, y, u, v;
};

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) throw std::runtime_error("the floor's shader does not compile");
    return shader;
}

GLuint Link() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glLinkProgram(program);
    return program;
}

std::vector<std::array<unsigned char, 4>> Picture() {
    std::vector<std::array<unsigned char, 4>> pixels(2 * PictureSide * PictureSide);
    for (int y = 0; y < PictureSide; ++y) {
        for (int x = 0; x < 2 * PictureSide; ++x) {
            const bool isSprite = x >= PictureSide;
            const float dx = static_cast<float>(x % PictureSide) - PictureSide / 2.0f;
            const float dy = static_cast<float>(y) - PictureSide / 2.0f;
            // Opaque inside the disc, fading over the last pixel before its radius of 32. At dx 10
            // and dy 30 the distance is 31.62, so edge is 0.38 and the alpha 75; in the corners
            // the difference is negative and clamps to 0.
            const float edge = std::clamp(PictureSide / 2.0f - std::hypot(dx, dy), 0.0f, 1.0f);
            // The green of the backdrop runs from 128 to 191 in a pattern, so the texture is not
            // one flat colour.
            const auto shade = static_cast<unsigned char>(128 + (x ^ y) % 64);
            pixels[y * 2 * PictureSide + x] =
                isSprite ? std::array<unsigned char, 4>{255, 143, 122, static_cast<unsigned char>(edge * 200)}
                         : std::array<unsigned char, 4>{169, shade, 134, 255};
        }
    }
    return pixels;
}

// Appends two triangles that share a diagonal. `u` picks the half of the picture, 0 for the
// backdrop and 0.5 for the sprite, and v runs from 1 at y to 0 at y + height.
void AddQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height, float u) {
    const float uEnd = u + 0.5f;
    vertices.insert(vertices.end(), {{x, y, u, 1},
                                     {x + width, y, uEnd, 1},
                                     {x, y + height, u, 0},
                                     {x + width, y, uEnd, 1},
                                     {x + width, y + height, uEnd, 0},
                                     {x, y + height, u, 0}});
}

/// The backdrop, and the sprites where they stand at `frame`: each circles round its own point.
std::vector<Vertex> Scene(engine::Vec2 screen, int frame) {
    std::vector<Vertex> vertices;
    vertices.reserve(6 * (FloorLoop::SpriteCount + 1));
    AddQuad(vertices, 0, 0, screen.x, screen.y, 0);
    for (int sprite = 0; sprite < FloorLoop::SpriteCount; ++sprite) {
        // Each sprite is one step of 0.05 radians ahead of the one before it, and a full circle
        // takes about 126 frames.
        const float angle = static_cast<float>(frame + sprite) * 0.05f;
        // The remainder spreads the sprites over the screen without random numbers, so each run
        // draws the same scene. On a screen 1064 px wide, sprite 11 stands at 1067 mod 1000 = 67.
        // The circle may carry a sprite up to 8 px over an edge.
        const float x = std::fmod(static_cast<float>(sprite) * 97.0f, screen.x - FloorLoop::SpriteSize);
        const float y = std::fmod(static_cast<float>(sprite) * 61.0f, screen.y - FloorLoop::SpriteSize);
        AddQuad(vertices, x + 8 * std::cos(angle), y + 8 * std::sin(angle), FloorLoop::SpriteSize,
                FloorLoop::SpriteSize, 0.5f);
    }
    return vertices;
}

/// The target, the program, the picture and the buffer, made once.
struct Device {
    explicit Device(engine::Vec2 screen) {
        const auto width = static_cast<GLsizei>(screen.x);
        const auto height = static_cast<GLsizei>(screen.y);
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        glViewport(0, 0, width, height);

        program = Link();
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        // The GL's initial minifying filter reads mipmaps, and only level 0 is uploaded here;
        // without this line the texture would be incomplete and could not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2 * PictureSide, PictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Picture().data());

        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        // The uv follows two floats of position, so it starts 8 bytes into each vertex of 16.
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    void Draw(const std::vector<Vertex>& vertices) const {
        glClearColor(0.56f, 0.86f, 0.94f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        // Without this wait the caller would time little more than the handing over of commands,
        // not the drawing.
        glFinish();
    }

    GLuint target = 0;
    GLuint framebuffer = 0;
    GLuint program = 0;
    GLuint picture = 0;
    GLuint buffer = 0;
};

} // namespace

FloorLoop::Figures FloorLoop::Run(int frames) {
    const engine::Vec2 screen = engine::Screen().Size();
    const engine::OffscreenContext context;
    // The context must come first, as the constructor of Device already calls the GL.
    const Device device(screen);
    device.Draw(Scene(screen, 0));
    Figures figures{.firstFrameAtMilliseconds = FrameTimes::Now()};

    FrameTimes times;
    std::vector<Vertex> vertices;
    for (int frame = 1; frame <= frames; ++frame) {
        const double start = FrameTimes::Now();
        // Building the scene lies inside the timed span, so the figure holds the CPU's work on the
        // vertices as well as the drawing.
        vertices = Scene(screen, frame);
        device.Draw(vertices);
        times.Add(FrameTimes::Now() - start);
    }
    figures.medianFrameMilliseconds = times.Median();
    return figures;
}
