#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace mirel {

/// A fragment shader, joined to the engine's vertex shader.
///
/// The source is GLSL ES 1.00. These are declared ahead of it, with the best float precision there is:
///
///     varying vec4 v_fragmentColor;
///     varying vec2 v_texCoord;
///     uniform sampler2D u_texture;
class Program final : public Object {
public:
    /// Null, with the compiler's words in the log, when it does not build. It outlasts a restart of the renderer.
    static Ref<Program> create(std::string_view fragmentSource);

    explicit Program(std::string_view fragmentSource) : source_(fragmentSource) {}
    ~Program() override;

    bool hasUniform(const std::string& name);

private:
    friend class Device;

    /// GL's name for it in the present context, building it if need be; 0 on failure.
    unsigned getName();

    std::string source_;
    unsigned name_ = 0;
    unsigned context_ = 0;
};

} // namespace mirel
