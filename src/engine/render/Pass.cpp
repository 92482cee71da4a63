/*
 * Collects geometry as commands between begin and end, then draws it in as few calls as it can.
 * The add methods move vertices into target pixels on the way in and append them to shared arrays,
 * into which each command points by a range of indices. Then end sorts the commands, runs the
 * custom actions to settle each command's state, removes hidden parts, gathers commands of equal
 * state and sends each run of them to the device. These steps build on one another, so their order
 * matters.
 */
#include "engine/render/Pass.h"

#include <algorithm>
#include <cmath>

namespace mirel {

namespace {

// Two triangles that share the diagonal from lower right to upper left, in the corner order of
// Quad.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
/// In pixels. Anything smaller is cheaper to draw whole, in one call with its neighbours.
constexpr float kLargeArea = 192.f * 192.f;

/// Whether drawing (0, 0, 0, 0) leaves the target as it is.
bool ignoresClear(Blend blend)
{
    // With a source of zero, these factors all come to 1, so the target is kept.
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSrcAlpha ||
           blend.destination == BlendFactor::OneMinusSrcColor;
}

/// Whether a solid texel of this colour leaves nothing of what was under it.
bool coversWhenSolid(const DrawState& state, Rgba color)
{
    return !state.material && color.a == kOpaque && state.equation == BlendEquation::Add &&
           (state.blend == kPremultipliedBlend || state.blend == kStraightBlend || state.blend == kReplaceBlend);
}

bool isUpright(std::span<const Vertex> quad)
{
    // Enough for a rectangle that went through an affine transform, since its fourth corner
    // follows from the other three.
    return quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[2].position.x;
}

/// What an upright quad shows at each pixel.
class PictureMap {
public:
    // Works from two opposite corners, whose positions are already in pixels. If 200 pixels show a
    // texture 400 texels wide, a pixel is 0.005 in uv, and 10 pixels in from the corner lies texel
    // 20. Only the first corner's colour is kept, so the quad must have one colour throughout.
    PictureMap(const Vertex* quad, const Texture* texture)
        : corner_(quad[0]), uvPerPixel_((quad[3].uv - quad[0].uv) / (quad[3].position - quad[0].position)),
          texels_(texture ? texture->getSize().toVec2() : Vec2{})
    {
    }

    Rgba getColor() const { return corner_.color; }
    Vertex vertexAt(Vec2 pixel) const
    {
        return {pixel, corner_.uv + (pixel - corner_.position) * uvPerPixel_, corner_.color};
    }
    Vec2 texelAt(Vec2 pixel) const { return vertexAt(pixel).uv * texels_; }
    Rect texelsUnder(const Rect& area) const { return Rect::between(texelAt(area.origin()), texelAt(area.topRight())); }

    /// Whether, all over the area, texels are the size of pixels and lie on them.
    bool isPixelExact(const Rect& area) const
    {
        const auto isNothing = [](Vec2 v) { return std::abs(v.x) + std::abs(v.y) < 0.02f; };
        // Starting on a whole texel and covering as many texels as pixels is enough, because the
        // mapping is linear. The absolute size lets mirrored pictures pass.
        const Vec2 first = texelAt(glm::floor(area.origin()));
        return isNothing(first - glm::round(first)) &&
               isNothing(glm::abs(texelsUnder(area).size().toVec2()) - area.size().toVec2());
    }

private:
    Vertex corner_;
    Vec2 uvPerPixel_;
    Vec2 texels_;
};

} // namespace

void Pass::begin(Texture* target, Size pixels, const Affine& toPixels, bool rasterise)
{
    target_ = target;
    pixels_ = {{}, pixels};
    toPixels_ = toPixels;
    rasterise_ = rasterise;
    collecting_ = true;
    scissors_.clear();
    equation_ = BlendEquation::Add;
}

int Pass::end(Device& device)
{
    // Collecting stops before the actions run, so an action that tries to draw cannot add to the
    // list that is being walked.
    collecting_ = false;
    // The sort is stable because commands with the same globalZ must keep the order in which they
    // were added.
    if (!std::ranges::is_sorted(commands_, {}, &Command::globalZ))
        std::ranges::stable_sort(commands_, {}, &Command::globalZ);
    runCustomCommands();

    if (rasterise_) {
        dropWhatIsHidden();
        device.setTarget(target_, pixels_.size());
        // The clear is left out when opaque pictures cover the whole screen. The grid knows this
        // only after dropWhatIsHidden.
        if (isForScreen() && !grid_.isHidden(pixels_))
            device.clear(withAlpha(kBlack));
    }
    gatherAlike();
    const int drawCalls = drawBatches(device);

    commands_.clear();
    vertices_.clear();
    indices_.clear();
    target_ = nullptr;
    return drawCalls;
}

void Pass::addQuad(const Paint& paint, Quad quad, const Affine& toTarget)
{
    add(paint, quad, kQuadIndices, toTarget, false);
}

// Unlike addQuad, this lets a large upright quad become a command of its own, which can hide what
// lies below and be cut into parts. Its corners must share one colour, as PictureMap reads just
// the first.
void Pass::addPicture(const Paint& paint, Quad quad, const Affine& toTarget)
{
    add(paint, quad, kQuadIndices, toTarget, true);
}

void Pass::addTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                        const Affine& toTarget)
{
    // Leftover indices that make no whole triangle are dropped, so 8 become 6. One index out of
    // range rejects the whole mesh.
    indices = indices.first(indices.size() - indices.size() % 3);
    if (indices.empty() || std::ranges::max(indices) >= vertices.size())
        return;
    // The positions are transformed in place, so the caller's vertices are copied first.
    mesh_.assign(vertices.begin(), vertices.end());
    add(paint, mesh_, indices, toTarget, false);
}

void Pass::addCustom(float globalZ, std::function<void()> action)
{
    if (collecting_ && action)
        commands_.push_back({globalZ, std::move(action)});
}

// Commands pick up the scissor while runCustomCommands walks them, so a push or pop must come from
// an action given to addCustom if it is to clip just the commands that follow it. A nested area
// can only narrow the one around it.
void Pass::pushScissor(const Rect& area)
{
    const Rect shown = toPixels_.apply(area).intersection(scissors_.empty() ? pixels_ : scissors_.back());
    scissors_.push_back(Rect::between(glm::round(shown.origin()), glm::round(shown.topRight())));
}

void Pass::popScissor()
{
    if (!scissors_.empty())
        scissors_.pop_back();
}

std::optional<Rect> Pass::getScissor() const
{
    if (scissors_.empty())
        return std::nullopt;
    return toPixels_.inverse().apply(scissors_.back());
}

bool Pass::accepts(const Paint& paint, std::span<const Vertex> vertices) const
{
    // A texture cannot be read while it is being written.
    if (!collecting_ || (target_ && paint.texture == target_))
        return false;
    const auto shows = [&](const Vertex& vertex) {
        // With a SrcAlpha source, zero alpha adds nothing. With other blends, a colour of zero
        // alpha may still add light, so all its channels must be zero before it is skipped.
        return paint.blend.source == BlendFactor::SrcAlpha ? vertex.color.a != 0 : vertex.color != Rgba{};
    };
    return std::ranges::any_of(vertices, shows) || paint.material || !ignoresClear(paint.blend);
}

void Pass::add(const Paint& paint, std::span<Vertex> vertices, std::span<const std::uint16_t> indices,
               const Affine& toTarget, bool mayBePicture)
{
    if (!accepts(paint, vertices))
        return;
    // Positions are brought into pixels here, so nodes with different transforms can share a draw
    // call.
    const Affine toPixels = toPixels_ * toTarget;
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (Vertex& vertex : vertices) {
        vertex.position = toPixels.apply(vertex.position);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec2 shown = glm::min(high, pixels_.topRight()) - glm::max(low, Vec2{});
    // Written as a negated comparison so that NaN fails as well. Geometry outside the target or
    // with infinite extent is dropped before the texture hears that it will be drawn.
    if (!(shown.x > 0.f && shown.y > 0.f) || !std::isfinite(high.x - low.x + high.y - low.y))
        return;

    if (paint.texture)
        paint.texture->willBeDrawn();
    Command& command = commandFor(paint, mayBePicture && shown.x * shown.y >= kLargeArea && isUpright(vertices));
    command.low = glm::min(command.low, low);
    command.high = glm::max(command.high, high);
    command.indexCount += indices.size();
    append(vertices, indices);
}

Pass::Command& Pass::commandFor(const Paint& paint, bool isPicture)
{
    // Only the last command may grow, which keeps its indices in one unbroken range and the
    // drawing order intact. A picture neither joins a command nor lets a later one join it.
    if (!isPicture && !commands_.empty()) {
        Command& last = commands_.back();
        if (!last.isPicture && !last.action && last.globalZ == paint.globalZ && last.state.texture == paint.texture &&
            last.state.material == paint.material && last.state.blend == paint.blend)
            return last;
    }
    return commands_.emplace_back(Command{.globalZ = paint.globalZ,
                                          .state = {paint.texture, paint.material, paint.blend},
                                          .firstIndex = indices_.size(),
                                          .low = Vec2(INFINITY),
                                          .high = Vec2(-INFINITY),
                                          .isPicture = isPicture});
}

void Pass::append(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices)
{
    // Indices become positions in the shared array, so they can be copied into any batch: after 4
    // vertices, a quad gets 4, 5, 6, 6, 5, 7.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const std::uint16_t index : indices)
        indices_.push_back(base + index);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Pass::runCustomCommands()
{
    // They only set state, so running them all first tells each command how it will be drawn.
    for (Command& command : commands_) {
        if (command.action) {
            command.action();
            continue;
        }
        command.state.equation = equation_;
        if (!scissors_.empty()) {
            const Rect& scissor = scissors_.back();
            command.state.scissor = scissor;
            // The bounds shrink to the scissor, so later overlap tests see just what can show.
            // Commands left with no area are removed along with the actions.
            command.low = glm::max(command.low, scissor.origin());
            command.high = glm::min(command.high, scissor.topRight());
            if (command.low.x >= command.high.x || command.low.y >= command.high.y)
                command.indexCount = 0;
        }
    }
    std::erase_if(commands_, [](const Command& command) { return command.indexCount == 0; });

    for (Command& command : commands_)
        if (command.isPicture && !command.state.material)
            simplifyPicture(command);
}

void Pass::simplifyPicture(Command& picture) const
{
    DrawState& state = picture.state;
    const PictureMap map(&vertices_[indices_[picture.firstIndex]], state.texture);
    const Rect area = picture.getBounds().intersection(pixels_);
    // If each texel shown is solid, blending gives the same as replacing. Doing this before
    // gatherAlike lets the changed state take part in the matching.
    if (coversWhenSolid(state, map.getColor()) &&
        (!state.texture || state.texture->getCoverage().getKind(map.texelsUnder(area)) == Coverage::Solid))
        state.blend = kReplaceBlend;
    state.pixelExact = state.texture && map.isPixelExact(area);
    state.untinted = map.getColor() == withAlpha(kWhite);
}

void Pass::dropWhatIsHidden()
{
    grid_.reset(pixels_.size());
    // Goes from the topmost command down, so the grid already holds what the pictures above cover
    // when a command is tested.
    for (auto command = commands_.rbegin(); command != commands_.rend(); ++command) {
        if (grid_.isHidden(command->getBounds()))
            command->indexCount = 0;
        else if (command->isPicture)
            cutPicture(*command);
    }
    std::erase_if(commands_, [](const Command& command) { return command.indexCount == 0; });
}

void Pass::cutPicture(Command& picture)
{
    const DrawState& state = picture.state;
    // The map holds copies of the corner's values, so it stays good when append makes the vertex
    // array move.
    const PictureMap map(&vertices_[indices_[picture.firstIndex]], state.texture);
    const bool covers = coversWhenSolid(state, map.getColor());
    const bool skipsClear = !state.material && ignoresClear(state.blend) && state.equation != BlendEquation::Subtract;
    const auto kindOf = [&](const Rect& part) {
        const auto kind = state.texture ? state.texture->getCoverage().getKind(map.texelsUnder(part)) : Coverage::Solid;
        // A solid part counts only if the blend covers, and a clear part only if the blend leaves
        // the target alone. Other parts are mixed and must be drawn without hiding anything.
        return (kind == Coverage::Solid && covers) || (kind == Coverage::Clear && skipsClear) ? kind : Coverage::Mixed;
    };

    // The parts go to the end of the arrays and the command is pointed at them; its old indices
    // stay behind unused. With no parts left, the count is 0 and dropWhatIsHidden removes the
    // command.
    picture.firstIndex = indices_.size();
    for (const Rect& part : grid_.cut(picture.getBounds(), kindOf))
        append(Quad{map.vertexAt(part.origin()), map.vertexAt({part.maxX(), part.minY()}),
                    map.vertexAt({part.minX(), part.maxY()}), map.vertexAt(part.topRight())},
               kQuadIndices);
    picture.indexCount = indices_.size() - picture.firstIndex;
}

// Moves a command back to just after an earlier one of equal state, unless it would pass one that
// it overlaps, which would change the picture. For A, B, A, where the last A does not touch B, the
// order becomes A, A, B: two draw calls instead of three. The search looks back at most 48
// commands.
void Pass::gatherAlike()
{
    constexpr std::ptrdiff_t kFurthestBack = 48;
    for (auto command = commands_.begin(); command != commands_.end(); ++command) {
        const auto stopsIt = [&](const Command& earlier) {
            return earlier.state == command->state || earlier.overlaps(*command);
        };
        const auto behind = std::make_reverse_iterator(command);
        const auto limit = behind + std::min(command - commands_.begin(), kFurthestBack);
        if (const auto stop = std::find_if(behind, limit, stopsIt); stop != limit && stop->state == command->state)
            std::rotate(stop.base(), command, command + 1);
    }
}

int Pass::drawBatches(Device& device)
{
    int drawCalls = 0;
    // One draw call for each run of equal state. The count goes up even when nothing is
    // rasterised.
    for (auto first = commands_.begin(); first != commands_.end(); ++drawCalls) {
        const auto last =
            std::find_if(first, commands_.end(), [&](const Command& command) { return command.state != first->state; });
        if (rasterise_) {
            batch_.clear();
            for (const Command& command : std::span(first, last)) {
                const auto indices = std::span(indices_).subspan(command.firstIndex, command.indexCount);
                batch_.insert(batch_.end(), indices.begin(), indices.end());
                if (target_)
                    target_->getCoverage().forget(command.getBounds());
            }
            device.draw(first->state, vertices_, batch_);
        }
        first = last;
    }
    return drawCalls;
}

} // namespace mirel
