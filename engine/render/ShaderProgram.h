#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// A linked GLES2 program with the engine's fixed vertex layout: attribute
// 0 position (design points), 1 colour (premultiplied, normalised bytes),
// 2 texture coordinates. Uniforms: u_projection (scale.xy, offset.zw),
// u_texture, and optionally u_alphaThreshold.
class ShaderProgram {
public:
    static constexpr unsigned kAttribPosition = 0;
    static constexpr unsigned kAttribColor = 1;
    static constexpr unsigned kAttribTexCoord = 2;

    // Null (with the compiler's log written to the engine log) on failure.
    static std::unique_ptr<ShaderProgram> create(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    std::uint32_t program() const { return program_; }
    int projectionLocation() const { return uProjection_; }
    int textureLocation() const { return uTexture_; }
    int alphaThresholdLocation() const { return uAlphaThreshold_; }

    // Projection last uploaded to this program, so that the renderer only
    // sends it again when it changed.
    std::uint64_t uploadedProjection = 0;

    // The context the program lived in is gone: its name is forgotten,
    // never deleted (it may name something else in the next context).
    void forgetContext();
    // Builds the program again from its sources in the current context;
    // the object (and so every pointer to it) stays the same.
    bool rebuild();

private:
    ShaderProgram() = default;
    bool build();
    const char* vertexSource_ = nullptr;
    const char* fragmentSource_ = nullptr;
    std::uint32_t program_ = 0;
    int uProjection_ = -1;
    int uTexture_ = -1;
    int uAlphaThreshold_ = -1;
};

namespace shaders {
extern const char* const kVertex;
extern const char* const kTextureColorFragment;
extern const char* const kTextureFragment;
extern const char* const kAlphaTestFragment;
} // namespace shaders

} // namespace eng
