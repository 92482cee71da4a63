#pragma once

#include "engine/render/Paint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace mirel {

/// Everything that must be equal for triangles to share a draw call.
struct DrawState {
    Ref<Texture> texture;
    Ref<Material> material;
    Blend blend;
    BlendEquation equation = BlendEquation::Add;
    /// In whole pixels.
    std::optional<Rect> scissor;
    /// Each texel falls on one pixel, so filtering would change nothing.
    bool pixelExact = false;
    /// Every vertex is opaque white.
    bool untinted = false;

    bool operator==(const DrawState&) const = default;
};

/// The GL context, for the rest of the renderer: every GL call is made here. Positions are in pixels.
class Device final {
public:
    /// Null when the current context cannot do what is needed.
    static std::unique_ptr<Device> open();
    /// Null while none is open.
    static Device* current();
    ~Device();

    /// Tells this context's objects from those left over from an earlier one.
    unsigned getContext() const { return context_; }

    /// Gives the texture the image's size and pixels. False when it is too large.
    bool upload(Texture& texture, const Image& image);
    void uploadPart(Texture& texture, int x, int y, const Image& image);
    /// 0 on failure.
    unsigned buildProgram(const std::string& fragmentSource);
    bool hasUniform(Program& program, const std::string& name);

    /// Safe on any thread, and with no device open; `emptyBin` does the deleting.
    static void discardTexture(unsigned context, unsigned name);
    static void discardProgram(unsigned context, unsigned name);
    void emptyBin();

    /// Where the screen's lower left pixel lies in the window.
    void setScreenOrigin(glm::ivec2 origin) { screenOrigin_ = origin; }
    /// Null for the screen.
    void setTarget(Texture* target, Size pixels);
    void clear(Rgba color);
    void draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// The bottom row first.
    Image read();
    void finish();

private:
    Device();

    void bind(const Texture* texture, int unit, bool pixelExact = false);
    unsigned programFor(const DrawState& state);
    void setUniforms(const Material& material, unsigned program);

    unsigned context_;
    unsigned framebuffer_ = 0;
    glm::ivec2 screenOrigin_;
    glm::ivec2 targetOrigin_;
    Size targetSize_;
    Ref<Program> colorOnly_;
    Ref<Program> textureOnly_;
    Ref<Program> textureTimesColor_;
};

} // namespace mirel
