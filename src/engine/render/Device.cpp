/*
 * Turns draw states and triangles into GL calls, on the screen or on a texture. `setTarget` fixes
 * the size and origin that `draw`, `clear` and `read` then work with. One device is open at a
 * time, under a number of its own; textures carry that number, so names from an earlier context
 * are recognised and left alone. Owners that die hand their GL names to a locked bin, which
 * `emptyBin` clears on the thread that has the context.
 */
#include "engine/render/Device.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <mutex>

namespace mirel {

namespace {

// These places are the same in all programs, so the arrays are enabled once, in the constructor.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

// `u_pixel` is 2 divided by the target's size: in a target 1280 wide, x = 640 becomes 640 * 2 /
// 1280 - 1 = 0, the middle.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_pixel;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_pixel - 1.0, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// Goes before every fragment source, which can therefore use these names without declaring them.
// The last directive restarts the line count, so that compiler messages refer to the source
// itself.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
#line 1
)";

/// GL objects whose owners have died, perhaps on another thread.
struct Bin {
    std::mutex mutex;
    /// That of the open device; what belonged to any other went with it.
    unsigned context = 0;
    std::vector<GLuint> textures;
    std::vector<GLuint> programs;
};

void discard(std::vector<GLuint> Bin::*names, unsigned context, GLuint name)
{
    Bin& bin = immortal<Bin>();
    const std::lock_guard lock(bin.mutex);
    // A name from another context is dropped: GL may have given the same number to a living object
    // in this one.
    if (name != 0 && context == bin.context)
        (bin.*names).push_back(name);
}

void openBinFor(unsigned context)
{
    Bin& bin = immortal<Bin>();
    const std::lock_guard lock(bin.mutex);
    bin.context = context;
    bin.textures.clear();
    bin.programs.clear();
}

Device* currentDevice = nullptr;
// Counts up before use, so the first device gets 1 and 0 can stand for no device.
unsigned contextsOpened = 0;

bool hasExtension(std::string_view name)
{
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(name) != std::string_view::npos;
}

void logBuildFailure(decltype(&glGetShaderInfoLog) getLog, GLuint name)
{
    // GL cuts a longer message to fit and ends it with a zero; the array stays empty when there is
    // none.
    std::array<char, 1024> words{};
    getLog(name, words.size(), nullptr, words.data());
    if (words.front() != '\0')
        logWarning("Renderer", words.data());
}

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A shader that failed is attached all the same; linking then fails, and `buildProgram`
    // returns 0.
    if (!compiled)
        logBuildFailure(glGetShaderInfoLog, shader);
    glAttachShader(program, shader);
    // GL only marks it here, and frees it once the program lets go of it.
    glDeleteShader(shader);
}

void setBlend(Blend blend, BlendEquation equation)
{
    // One times the new plus zero times the old is the new, so blending can be off.
    if (blend == kReplaceBlend && equation == BlendEquation::Add) {
        glDisable(GL_BLEND);
        return;
    }
    // In the order of `BlendEquation`, whose value is the index.
    constexpr std::array<GLenum, 3> kEquations{GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT};
    glEnable(GL_BLEND);
    glBlendEquation(kEquations[static_cast<std::size_t>(equation)]);
    // Targets are premultiplied, so a straight picture's alpha must not be multiplied by itself.
    const Blend alpha = blend == kStraightBlend ? kPremultipliedBlend : blend;
    // For a straight picture with alpha 0.5 over an empty target, the alpha written is 0.5; with
    // its colour factors it would be 0.25.
    glBlendFuncSeparate(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination),
                        static_cast<GLenum>(alpha.source), static_cast<GLenum>(alpha.destination));
}

void setScissor(const std::optional<Rect>& scissor, glm::ivec2 origin = {})
{
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL counts the scissor from the window's corner, not from the viewport's, so the origin has
    // to be added.
    glScissor(origin.x + static_cast<GLint>(scissor->x), origin.y + static_cast<GLint>(scissor->y),
              static_cast<GLsizei>(scissor->width), static_cast<GLsizei>(scissor->height));
}

} // namespace

Device::Device()
    : context_(++contextsOpened),
      colorOnly_(Ref<Program>::construct("void main() { gl_FragColor = v_fragmentColor; }")),
      textureOnly_(Ref<Program>::construct("void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }")),
      textureTimesColor_(
          Ref<Program>::construct("void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; }"))
{
    currentDevice = this;
    openBinFor(context_);
    glGenFramebuffers(1, &framebuffer_);
    // GL starts with dithering on, which may alter colours slightly.
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kColor, kTexCoord})
        glEnableVertexAttribArray(attribute);
}

Device::~Device()
{
    glDeleteFramebuffers(1, &framebuffer_);
    // The built-in programs are released after this body, when the bin no longer accepts names of
    // this context. The framebuffer is deleted here, so the GL context must still be current.
    openBinFor(0);
    currentDevice = nullptr;
}

std::unique_ptr<Device> Device::open()
{
    // ES 2 has 32-bit indices, which `draw` uses, only through this extension.
    if (currentDevice || !hasExtension("GL_OES_element_index_uint"))
        return nullptr;
    std::unique_ptr<Device> device(new Device);
    // A program that cannot be built means a context of no use; the device then dies here and
    // makes room for another attempt.
    return device->textureTimesColor_->getName() != 0 ? std::move(device) : nullptr;
}

Device* Device::current()
{
    return currentDevice;
}

bool Device::upload(Texture& texture, const Image& image)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Refused before anything is touched, so the texture stays as it was.
    if (std::max(image.getWidth(), image.getHeight()) > largest)
        return false;

    // Dead textures go first, so that their memory is free before more is asked for.
    emptyBin();
    // The texture has no name in this context yet. An old name needs no deleting, as it went with
    // its own context.
    if (texture.pixels_->context != context_) {
        texture.pixels_->context = context_;
        glGenTextures(1, &texture.pixels_->name);
    }
    bind(&texture, 0);
    // ES 2 can sample sizes that are not powers of two only when they are clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
    return true;
}

void Device::uploadPart(Texture& texture, int x, int y, const Image& image)
{
    // The texture needs an earlier `upload` in this context, since `bind` would otherwise bind 0
    // and leave nothing to write to.
    bind(&texture, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getPixels().data());
}

unsigned Device::buildProgram(const std::string& fragmentSource)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, (kFragmentPrelude + fragmentSource).c_str());
    // Places take effect at linking, so they have to be set before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    logBuildFailure(glGetProgramInfoLog, program);
    glDeleteProgram(program);
    return 0;
}

bool Device::hasUniform(Program& program, const std::string& name)
{
    // GL also answers -1 for a uniform that is declared but that the program makes no use of.
    return program.getName() != 0 && glGetUniformLocation(program.getName(), name.c_str()) >= 0;
}

void Device::discardTexture(unsigned context, unsigned name)
{
    discard(&Bin::textures, context, name);
}

void Device::discardProgram(unsigned context, unsigned name)
{
    discard(&Bin::programs, context, name);
}

void Device::emptyBin()
{
    Bin& bin = immortal<Bin>();
    // Held while deleting, so a discard on another thread waits until the lists are empty again.
    const std::lock_guard lock(bin.mutex);
    for (const GLuint name : std::exchange(bin.textures, {}))
        glDeleteTextures(1, &name);
    for (const GLuint name : std::exchange(bin.programs, {}))
        glDeleteProgram(name);
}

void Device::setTarget(Texture* target, Size pixels)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Detached for the screen too, or the framebuffer would keep its last texture's memory.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           target && target->pixels_->context == context_ ? target->pixels_->name : 0, 0);
    if (!target)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    targetSize_ = pixels;
    // The screen may be a part of the window, with margins; a texture starts at its own corner.
    targetOrigin_ = target ? glm::ivec2() : screenOrigin_;
    glViewport(targetOrigin_.x, targetOrigin_.y, static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
}

void Device::clear(Rgba color)
{
    const glm::vec4 unit = glm::vec4(color.r, color.g, color.b, color.a) / float{kOpaque};
    // GL applies the scissor to clearing, and one left by the last draw would spare the rest. The
    // viewport does not limit it, so the window's margins are cleared too.
    setScissor(std::nullopt);
    glClearColor(unit.r, unit.g, unit.b, unit.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    const GLuint program = programFor(state);
    // A program that failed to build draws nothing.
    if (program == 0)
        return;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_pixel"), 2.f / targetSize_.width, 2.f / targetSize_.height);
    if (state.material)
        setUniforms(*state.material, program);
    // Comes after the material's textures and leaves unit 0 active. `u_texture` is not set here,
    // because a sampler reads unit 0 from the start.
    bind(state.texture, 0, state.pixelExact);
    setBlend(state.blend, state.equation);
    setScissor(state.scissor, targetOrigin_);

    // No buffer is bound, so these are plain addresses that GL reads during the draw call; the
    // spans need not outlive it. `front` requires at least one vertex.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices.front().color);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().uv);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
}

Image Device::read()
{
    Image image(static_cast<int>(targetSize_.width), static_cast<int>(targetSize_.height));
    glReadPixels(targetOrigin_.x, targetOrigin_.y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
    return image;
}

void Device::finish()
{
    glFinish();
}

void Device::bind(const Texture* texture, int unit, bool pixelExact)
{
    // A texture without a name in this context is replaced by 0 rather than by whatever has that
    // number here.
    const bool isOurs = texture && texture->pixels_->context == context_;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, isOurs ? texture->pixels_->name : 0);
    if (!isOurs)
        return;
    // Set at each bind, since the same texture may be drawn both ways. It also replaces GL's first
    // setting for shrinking, which expects mipmaps that are not made here.
    const GLint filter = texture->smooth_ && !pixelExact ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

unsigned Device::programFor(const DrawState& state)
{
    if (state.material)
        return state.material->getProgram()->getName();
    // Leaving out the tint gives the same picture, as multiplying by opaque white changes nothing.
    return (!state.texture ? colorOnly_ : state.untinted ? textureOnly_ : textureTimesColor_)->getName();
}

void Device::setUniforms(const Material& material, unsigned program)
{
    // Unit 0 is kept for the state's own texture, so a material's textures get 1, 2 and so on.
    int unit = 0;
    for (const auto& [name, value] : material.getUniforms()) {
        // A name the program lacks gives -1, and GL ignores values set there. The values go to the
        // program in use, so `glUseProgram` has to come first.
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* two = std::get_if<Vec2>(&value)) {
            glUniform2fv(location, 1, &two->x);
        } else if (const auto* three = std::get_if<glm::vec3>(&value)) {
            glUniform3fv(location, 1, &three->x);
        } else if (const auto* four = std::get_if<glm::vec4>(&value)) {
            glUniform4fv(location, 1, &four->x);
        } else {
            bind(std::get<Ref<Texture>>(value), ++unit);
            glUniform1i(location, unit);
        }
    }
}

} // namespace mirel
