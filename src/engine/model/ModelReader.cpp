/*
 * Reads a glTF file in two stages. `parse` fetches the bytes, checks how deeply the text nests and
 * lets tinygltf build its tables; Reader then turns those tables into a ModelData. Joints are read
 * first, because meshes, skins and animation channels are tied to joint numbers. A failed check
 * does not stop the reading at once: `expect` remembers it, the steps carry on with empty or zero
 * values, and the whole model is dropped at the end.
 */
#include "engine/model/ModelData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace mirel {
namespace {

using Bytes = std::span<const unsigned char>;

/// Meshes and channels may share their numbers, so a small file could otherwise ask for any amount of memory.
constexpr std::size_t kMostElements = 4'000'000;

// Null for an index out of range, which includes the -1 that stands for an absent one. Callers
// that allow absence have to test for it themselves.
template <class T> const T* itemAt(const std::vector<T>& items, int index)
{
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

// Copies the bytes, since data in a file need not be aligned for T and reading it through a cast
// pointer would be undefined.
template <class T> T unaligned(const void* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A normalised number is divided by the largest of its type: an unsigned byte of 255 gives 1, and
// a signed byte of -128 gives about -1.008, which is raised to -1.
template <class T> float wholeAt(const unsigned char* bytes, bool normalised)
{
    const auto value = static_cast<float>(unaligned<T>(bytes));
    return normalised ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.f) : value;
}

/// Not a number for a type that the format does not allow.
float numberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return wholeAt<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return wholeAt<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return wholeAt<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return wholeAt<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return wholeAt<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return unaligned<float>(bytes);
    default: return std::numeric_limits<float>::quiet_NaN();
    }
}

/// Files beside the model are assets like any other.
tinygltf::FsCallbacks assetCallbacks()
{
    const auto exists = [](const std::string& path, void*) { return files::exists(path); };
    const auto expand = [](const std::string& path, void*) { return path; };
    const auto read = [](std::vector<unsigned char>* out, std::string*, const std::string& path, void*) {
        const auto contents = files::read(path);
        if (contents)
            out->assign(contents->begin(), contents->end());
        return contents.has_value();
    };
    return {exists, expand, read, nullptr, nullptr};
}

/// Keeps a picture undecoded. The library does not check the range of one in a buffer, so that is fetched later.
bool keepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*)
{
    // A picture outside the buffers is at hand only during this call, so its bytes are copied.
    // readImage uses the same test to know where to look.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

std::optional<tinygltf::Model> parse(std::string_view file)
{
    constexpr std::size_t kBinaryTextLengthAt = 12;
    constexpr std::size_t kBinaryTextAt = 20;
    constexpr std::size_t kChunkHeader = 8;

    auto contents = files::read(file);
    if (!contents)
        return std::nullopt;
    // Taken before the padding is added below, so the library is told only of the file's own
    // length.
    const auto size = static_cast<unsigned>(contents->size());
    // The first 20 bytes of the binary form are a 12-byte file header and the 8-byte header of the
    // text chunk, which begins with the text's length.
    const bool binary = size >= kBinaryTextAt && contents->starts_with("glTF");
    // Not to be used after the append below, which may move the characters it looks at.
    std::string_view text = *contents;
    if (binary)
        text = text.substr(kBinaryTextAt, unaligned<std::uint32_t>(text.data() + kBinaryTextLengthAt));
    // The library recurses as deep as the text nests; ours refuses what is too deep.
    if (!Json::parse(text))
        return std::nullopt;
    // It also lets the last chunk claim a header's length more than is there.
    contents->append(kChunkHeader, '\0');

    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(assetCallbacks());
    loader.SetImageLoader(keepImageBytes, nullptr);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the folder is empty.
    // "a/b.gltf" gives "a/".
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents->data());
    tinygltf::Model model;
    std::string words;
    try {
        if (binary ? loader.LoadBinaryFromMemory(&model, &words, &words, bytes, size, folder)
                   : loader.LoadASCIIFromString(&model, &words, &words, contents->data(), size, folder))
            return model;
    } catch (const std::exception&) {
        // Some damage it finds only by way of the standard containers.
    }
    return std::nullopt;
}

/// Turns the file's tables into a ModelData, checking every index on the way.
class Reader {
public:
    // Keeps a reference, so the source must outlive the reader. A node stays at -1 in jointOf_
    // until it is reached from the scene.
    explicit Reader(const tinygltf::Model& source) : source_(source), jointOf_(source.nodes.size(), -1) {}

    // To be called once, as it moves the model out.
    std::optional<ModelData> read()
    {
        readJoints();
        for (const tinygltf::Image& image : source_.images)
            readImage(image);
        for (const int node : nodeOf_)
            readMeshes(node);
        for (const tinygltf::Animation& animation : source_.animations)
            readAnimation(animation);
        return sound_ ? std::optional(std::move(model_)) : std::nullopt;
    }

private:
    // Once a check has failed, this answers false whatever the condition, so loops and early
    // returns that depend on it also stop the work that follows.
    bool expect(bool condition)
    {
        sound_ = sound_ && condition;
        return sound_;
    }

    int jointOf(int node) const { return itemAt(jointOf_, node) ? jointOf_[node] : -1; }

    Bytes bytesOf(int viewIndex)
    {
        const auto* view = itemAt(source_.bufferViews, viewIndex);
        const auto* buffer = view ? itemAt(source_.buffers, view->buffer) : nullptr;
        // The offset is tested first so that the subtraction cannot wrap; a sum of offset and
        // length could.
        if (!expect(buffer && view->byteOffset <= buffer->data.size() &&
                    view->byteLength <= buffer->data.size() - view->byteOffset))
            return {};
        return Bytes(buffer->data).subspan(view->byteOffset, view->byteLength);
    }

    /// Each element, filled up from (0, 0, 0, 1); a matrix gives its four columns.
    std::vector<glm::vec4> elementsOf(int accessorIndex)
    {
        const auto* accessor = itemAt(source_.accessors, accessorIndex);
        // Refusing a count of zero keeps `count - 1` below from wrapping, and means that a list
        // which was read has at least one element.
        if (!expect(accessor && !accessor->sparse.isSparse && accessor->count > 0 && accessor->count <= budget_))
            return {};
        const Bytes bytes = bytesOf(accessor->bufferView);
        const int width = tinygltf::GetComponentSizeInBytes(accessor->componentType);
        const int numbers = tinygltf::GetNumComponentsInType(accessor->type);
        if (!expect(width > 0 && numbers > 0 && accessor->byteOffset <= bytes.size()))
            return {};
        const std::size_t size = static_cast<std::size_t>(width) * numbers;
        // The view's index is known to be good here, since a failure in bytesOf makes the check
        // above return. A stride of 0 means tightly packed, so three floats get a stride of 12.
        const std::size_t stride = std::max(source_.bufferViews[accessor->bufferView].byteStride, size);
        // The last element needs only its own size, not a full stride: three elements of 12 bytes
        // at a stride of 16 need 2 * 16 + 12 = 44 bytes.
        if (!expect((accessor->count - 1) * stride + size <= bytes.size() - accessor->byteOffset))
            return {};

        // Charged at each reading, so an accessor that two meshes share is paid for twice, just as
        // its elements are stored twice.
        budget_ -= accessor->count;
        std::vector<glm::vec4> elements;
        for (std::size_t i = 0; i < accessor->count; ++i) {
            for (int n = 0; n < numbers; ++n) {
                // A pair (0.5, 0.2) becomes (0.5, 0.2, 0, 1), and a colour of three numbers gets
                // an alpha of 1.
                if (n % 4 == 0)
                    elements.emplace_back(0.f, 0.f, 0.f, 1.f);
                const float number = numberAt(&bytes[accessor->byteOffset + i * stride] + n * width, *accessor);
                // This also catches the NaN that numberAt gives for a type it has no case for.
                expect(std::isfinite(number));
                elements.back()[n % 4] = number;
            }
        }
        return elements;
    }

    /// A number read from the file as an index below `count`.
    int indexBelow(std::size_t count, float number)
    {
        // Tested before the cast, because casting a NaN or a number out of range is undefined. A
        // float holds whole numbers exactly up to 16,777,216, well above the most points that the
        // budget allows.
        return expect(number >= 0.f && number < static_cast<float>(count)) ? static_cast<int>(number) : 0;
    }

    void addJoint(int nodeIndex, int parent)
    {
        // A node that is met twice has two parents, or is its own ancestor.
        const auto* node = itemAt(source_.nodes, nodeIndex);
        if (!expect(node && jointOf_[nodeIndex] < 0))
            return;
        // A joint's number is its place in both nodeOf_ and model_.joints, so the two must grow
        // together.
        jointOf_[nodeIndex] = static_cast<int>(nodeOf_.size());
        nodeOf_.push_back(nodeIndex);

        ModelJoint& joint = model_.joints.emplace_back();
        joint.name = node->name;
        joint.parent = parent;
        // Parts that the file leaves out have empty vectors here, and the joint keeps its defaults
        // for them.
        if (node->matrix.size() == 16)
            joint.fixed = glm::make_mat4(node->matrix.data());
        if (node->translation.size() == 3)
            joint.position = glm::make_vec3(node->translation.data());
        // The file stores x, y, z, w, while the constructor takes w first.
        if (const auto& turn = node->rotation; turn.size() == 4)
            joint.rotation = glm::dquat(turn[3], turn[0], turn[1], turn[2]);
        if (node->scale.size() == 3)
            joint.scale = glm::make_vec3(node->scale.data());
    }

    void readJoints()
    {
        // A file that names no default scene has -1 here and gets its first scene.
        const auto* scene = itemAt(source_.scenes, std::max(source_.defaultScene, 0));
        if (!expect(scene != nullptr))
            return;
        for (const int root : scene->nodes)
            addJoint(root, -1);
        // addJoint appends to nodeOf_ while this loop runs, so the tree is walked level by level
        // without recursion. It also gives each parent a lower number than its children, which
        // placeJoints relies on.
        for (int joint = 0; joint < std::ssize(nodeOf_); ++joint) {
            for (const int child : source_.nodes[nodeOf_[joint]].children)
                addJoint(child, joint);
        }
    }

    void readImage(const tinygltf::Image& image)
    {
        const Bytes bytes = image.bufferView < 0 ? Bytes(image.image) : bytesOf(image.bufferView);
        auto decoded = Image::decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        // A picture that fails is not added, which would shift the numbers of those after it, but
        // then the model is dropped. In a model that is kept, a picture has the same number as in
        // the file.
        if (expect(decoded.has_value()))
            model_.images.push_back(std::move(*decoded));
    }

    void readMeshes(int nodeIndex)
    {
        const tinygltf::Node& node = source_.nodes[nodeIndex];
        const auto* mesh = itemAt(source_.meshes, node.mesh);
        // A node without a mesh has to leave before `expect` is asked, or it would count as
        // damage. The tests for materials and textures below are ordered in the same way.
        if (node.mesh < 0 || !expect(mesh != nullptr))
            return;
        for (const tinygltf::Primitive& primitive : mesh->primitives) {
            // Points, lines, strips and fans are passed over without marking the file as damaged.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !sound_)
                continue;
            ModelMesh& made = model_.meshes.emplace_back();
            // The order of these steps counts: readPoints checks joint numbers against the
            // bindings, readIndices checks against the points, and readMaterial multiplies colours
            // that readPoints has set. Without a skin the one binding is the node's own joint,
            // which the points follow through their default weight of 1.
            made.bindings = node.skin < 0 ? std::vector{ModelMesh::Binding{jointOf(nodeIndex)}} : readSkin(node.skin);
            readPoints(primitive, node.skin >= 0, made);
            readIndices(primitive, made);
            readMaterial(primitive.material, made);
        }
    }

    std::vector<ModelMesh::Binding> readSkin(int skinIndex)
    {
        const auto* skin = itemAt(source_.skins, skinIndex);
        if (!expect(skin && !skin->joints.empty()))
            return {};
        std::vector<ModelMesh::Binding> bindings;
        for (const int node : skin->joints) {
            // A skin that names a node outside the scene fails here, as there is no joint to
            // follow.
            expect(jointOf(node) >= 0);
            bindings.push_back({jointOf(node)});
        }
        if (skin->inverseBindMatrices >= 0) {
            const auto columns = elementsOf(skin->inverseBindMatrices);
            // Each joint takes four columns, so joint 2 uses elements 8 to 11. A list that is too
            // short fails; without any list the matrices stay identity.
            for (std::size_t i = 0; i < bindings.size() && expect(4 * i + 3 < columns.size()); ++i)
                bindings[i].meshToJoint = {columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]};
        }
        return bindings;
    }

    void readPoints(const tinygltf::Primitive& primitive, bool skinned, ModelMesh& mesh)
    {
        const auto attribute = [&](const std::string& name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector<glm::vec4>() : elementsOf(found->second);
        };
        for (const glm::vec4& position : attribute("POSITION"))
            mesh.points.emplace_back().position = position;
        expect(!mesh.points.empty());

        const auto fill = [&](const std::string& name, auto assign) {
            const auto values = attribute(name);
            // A missing attribute gives no values, so the loop does not run and the points keep
            // their defaults. A list of another length fails on the first turn.
            for (std::size_t i = 0; i < values.size() && expect(values.size() == mesh.points.size()); ++i)
                assign(mesh.points[i], values[i]);
        };
        fill("TEXCOORD_0", [](ModelMesh::Point& point, glm::vec4 uv) { point.uv = uv; });
        fill("COLOR_0", [](ModelMesh::Point& point, glm::vec4 color) { point.color = color; });
        if (!skinned)
            return;
        fill("WEIGHTS_0", [](ModelMesh::Point& point, glm::vec4 weights) { point.weights = weights; });
        fill("JOINTS_0", [&](ModelMesh::Point& point, glm::vec4 bound) {
            for (int i = 0; i < 4; ++i)
                point.bound[i] = indexBelow(mesh.bindings.size(), bound[i]);
        });
    }

    void readIndices(const tinygltf::Primitive& primitive, ModelMesh& mesh)
    {
        // Without indices the points are taken in order, three to a triangle.
        if (primitive.indices < 0) {
            mesh.indices.resize(mesh.points.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0U);
        } else {
            for (const glm::vec4& index : elementsOf(primitive.indices))
                mesh.indices.push_back(indexBelow(mesh.points.size(), index.x));
        }
        // ModelSprite::draw takes indices three at a time, so an incomplete last triangle would
        // make it read past the end.
        expect(mesh.indices.size() % 3 == 0);
    }

    void readMaterial(int materialIndex, ModelMesh& mesh)
    {
        const auto* material = itemAt(source_.materials, materialIndex);
        if (materialIndex < 0 || !expect(material != nullptr))
            return;
        const auto& base = material->pbrMetallicRoughness;
        if (base.baseColorFactor.size() == 4) {
            // The factor is worked into the points because a ModelMesh has no colour of its own.
            // Each primitive has its own copy of the points, so others that use the same accessors
            // are not tinted.
            for (ModelMesh::Point& point : mesh.points)
                point.color *= glm::vec4(glm::make_vec4(base.baseColorFactor.data()));
        }
        const auto* texture = itemAt(source_.textures, base.baseColorTexture.index);
        if (base.baseColorTexture.index >= 0 && expect(texture && itemAt(source_.images, texture->source)))
            mesh.image = texture->source;
    }

    void readAnimation(const tinygltf::Animation& animation)
    {
        using enum ModelAnimation::Property;
        ModelAnimation& made = model_.animations.emplace_back();
        made.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto* sampler = itemAt(animation.samplers, channel.sampler);
            const int joint = jointOf(channel.target_node);
            const std::string& path = channel.target_path;
            // A channel whose target is absent or outside the scene is passed over, as are shape
            // weights, while a missing sampler counts as damage.
            if (!expect(sampler != nullptr) || joint < 0 || path == "weights")
                continue;
            expect(path == "translation" || path == "rotation" || path == "scale");
            ModelAnimation::Channel& keys = made.channels.emplace_back();
            keys.joint = joint;
            // The name goes along so that ModelSprite::pose can find the joint in a model from
            // another file, where the numbers may differ.
            keys.jointName = model_.joints[joint].name;
            keys.property = path == "rotation" ? Rotation : path == "scale" ? Scale : Position;
            readKeys(*sampler, keys);
        }
    }

    void readKeys(const tinygltf::AnimationSampler& sampler, ModelAnimation::Channel& keys)
    {
        keys.stepped = sampler.interpolation == "STEP";
        for (const glm::vec4& time : elementsOf(sampler.input))
            keys.times.push_back(time.x);
        // A spline's key stands between its two tangents. They are left out, and the way from key to key is straight.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const auto values = elementsOf(sampler.output);
        // A spline has 3 elements per key, so this starts at 3 / 2 = 1 and takes 1, 4, 7 and so
        // on. Otherwise it starts at 0 and takes them all.
        for (std::size_t i = perKey / 2; i < values.size(); i += perKey)
            keys.values.push_back(values[i]);
        // Channel::pose searches the times by halves and uses one index for both lists, so it
        // needs sorted times and equal lengths.
        expect(keys.values.size() == keys.times.size() && std::ranges::is_sorted(keys.times));
    }

    const tinygltf::Model& source_;
    ModelData model_;
    std::vector<int> jointOf_;
    std::vector<int> nodeOf_;
    std::size_t budget_ = kMostElements;
    bool sound_ = true;
};

} // namespace

std::optional<ModelData> ModelData::load(std::string_view file)
{
    const auto source = parse(file);
    return source ? Reader(*source).read() : std::nullopt;
}

} // namespace mirel
