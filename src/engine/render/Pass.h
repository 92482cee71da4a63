#pragma once

#include "engine/render/CellGrid.h"
#include "engine/render/Device.h"

#include <functional>
#include <vector>

namespace mirel {

/// All that is drawn into one target in one go. It keeps its geometry in the target's pixels.
class Pass final {
public:
    /// A null target is the screen. `toPixels` scales evenly and shifts.
    void begin(Texture* target, Size pixels, const Affine& toPixels, bool rasterise);
    /// Draws, lets go of all it held, and tells how many draw calls that took.
    int end(Device& device);

    bool isForScreen() const { return !target_; }
    const Affine& getToPixels() const { return toPixels_; }

    void addQuad(const Paint& paint, Quad quad, const Affine& toTarget);
    /// A quad of one colour whose edges run along those of its texture.
    void addPicture(const Paint& paint, Quad quad, const Affine& toTarget);
    void addTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Affine& toTarget);
    void addCustom(float globalZ, std::function<void()> action);

    void pushScissor(const Rect& area);
    void popScissor();
    std::optional<Rect> getScissor() const;
    void setBlendEquation(BlendEquation equation) { equation_ = equation; }

private:
    struct Command {
        float globalZ = 0.f;
        /// A custom command has this and nothing else.
        std::function<void()> action;

        DrawState state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// The corners of the upright rectangle around the geometry.
        Vec2 low;
        Vec2 high;
        /// One large upright quad, which is worth cutting up.
        bool isPicture = false;

        Rect getBounds() const { return Rect::between(low, high); }
        bool overlaps(const Command& other) const
        {
            return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
        }
    };

    bool accepts(const Paint& paint, std::span<const Vertex> vertices) const;
    /// Moves the vertices to pixels and keeps them, unless they miss the target.
    void add(const Paint& paint, std::span<Vertex> vertices, std::span<const std::uint16_t> indices,
             const Affine& toTarget, bool mayBePicture);
    Command& commandFor(const Paint& paint, bool isPicture);
    void append(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

    void runCustomCommands();
    void simplifyPicture(Command& picture) const;
    void dropWhatIsHidden();
    void cutPicture(Command& picture);
    /// Moves each command back to an earlier one that is drawn alike, unless it overlaps something on the way.
    void gatherAlike();
    int drawBatches(Device& device);

    Ref<Texture> target_;
    Rect pixels_;
    Affine toPixels_;
    bool rasterise_ = true;
    bool collecting_ = false;

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Rect> scissors_;
    BlendEquation equation_ = BlendEquation::Add;

    // Scratch space, kept from pass to pass.
    std::vector<Vertex> mesh_;
    std::vector<std::uint32_t> batch_;
    CellGrid grid_;
};

} // namespace mirel
