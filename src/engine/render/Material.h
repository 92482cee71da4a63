#pragma once

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <variant>

namespace mirel {

/// A program with values for its uniforms. Nodes that share one material can share a draw call.
class Material final : public Object {
public:
    using Value = std::variant<float, Vec2, glm::vec3, glm::vec4, Ref<Texture>>;

    /// Null for a null program.
    static Ref<Material> create(Program* program) { return program ? Ref<Material>::construct(program) : nullptr; }
    explicit Material(Program* program) : program_(program) {}

    Program* getProgram() const { return program_; }

    /// A name that the program does not use is ignored. The value that counts is the one when the pass is drawn.
    void set(const std::string& uniform, Value value) { uniforms_.insert_or_assign(uniform, std::move(value)); }
    const std::map<std::string, Value>& getUniforms() const { return uniforms_; }

private:
    Ref<Program> program_;
    std::map<std::string, Value> uniforms_;
};

} // namespace mirel
