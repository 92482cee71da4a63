#pragma once

#include "engine/model/Space.h"
#include "engine/render/Image.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// A node of a model's own tree.
struct ModelJoint {
    std::string name;
    /// Always an earlier joint; -1 for none.
    int parent = -1;
    /// A joint has either this or the three below, which are what animations change.
    glm::mat4 fixed{1.f};
    Vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
};

/// Triangles of one material. Every index in it has been checked.
struct ModelMesh {
    struct Point {
        Vec3 position{0.f};
        Vec2 uv;
        glm::vec4 color{1.f};
        /// Into `bindings`.
        glm::ivec4 bound{0};
        glm::vec4 weights{1.f, 0.f, 0.f, 0.f};
    };
    struct Binding {
        int joint = 0;
        glm::mat4 meshToJoint{1.f};
    };

    std::vector<Point> points;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
    /// The joints of its skin, or just the one that carries it.
    std::vector<Binding> bindings;
    /// Into the model's images; -1 for none.
    int image = -1;
};

struct ModelAnimation {
    enum class Property { Position, Rotation, Scale };

    struct Channel {
        int joint = 0;
        std::string jointName;
        Property property = Property::Position;
        bool stepped = false;
        /// As many of each, at least one, in order of time.
        std::vector<float> times;
        std::vector<glm::vec4> values;

        void pose(ModelJoint& target, float time) const;
    };

    std::string name;
    std::vector<Channel> channels;
};

/// What is read of a glTF file: triangles with base colours and pictures, skins, and the animations of joints.
struct ModelData {
    /// Text or binary. Nothing when the file is missing or damaged.
    static std::optional<ModelData> load(std::string_view file);

    std::vector<ModelJoint> joints;
    std::vector<ModelMesh> meshes;
    std::vector<Image> images;
    std::vector<ModelAnimation> animations;
};

} // namespace mirel
