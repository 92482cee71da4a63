/*
 * Turns a TMX file into a flat list of textured tiles and draws that list. The reader checks the
 * map's measures, then loads the tile sets, then the layers, because placing a tile needs the sets
 * to be known. Each layer's data becomes one number per cell, and each filled cell becomes a
 * texture area with a placement and the layer's opacity. The first tile set or layer that cannot
 * be read ends the reading with false. The XML is needed only while reading.
 */
#include "engine/scene/TileMap.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace mirel {
namespace {

using tinyxml2::XMLElement;
using Cells = std::vector<std::uint32_t>;

// The top bits of a cell say how its tile is turned; the rest are the tile's number, 0 for none.
constexpr std::uint32_t kFlippedX = 1U << 31U;
constexpr std::uint32_t kFlippedY = 1U << 30U;
constexpr std::uint32_t kTransposed = 1U << 29U;
// All bits below the lowest flag, so flags and number never overlap.
constexpr std::uint32_t kNumberMask = kTransposed - 1;

std::string_view textOf(const char* text)
{
    return text ? text : "";
}

// Swaps the file name for another: "maps/town.tmx" and "a.png" give "maps/a.png". Without a slash,
// rfind's npos plus 1 wraps to 0 and the name stands alone.
std::string beside(std::string_view file, std::string_view name)
{
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

// The element belongs to the document, which must outlive it. Null if the file cannot be read or
// parsed, or has another root.
const XMLElement* loadRoot(tinyxml2::XMLDocument& document, std::string_view file, const char* rootName)
{
    const auto text = files::read(file);
    const bool isXml = text && document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS;
    return isXml ? document.FirstChildElement(rootName) : nullptr;
}

std::vector<const XMLElement*> childrenOf(const XMLElement& parent, const char* name)
{
    std::vector<const XMLElement*> children;
    for (const XMLElement* child = parent.FirstChildElement(name); child; child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

// Stops at the first thing that is no number; the short list then fails the count in readLayer().
Cells decodeCsv(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    return {std::istream_iterator<std::uint32_t>(numbers), {}};
}

/// Four bytes to a cell, the lowest first.
Cells decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Cells cells;
    std::uint32_t bits = 0;
    unsigned bitCount = 0;
    unsigned byteCount = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        // Skips line breaks and the closing "=" signs. "AQAAAA==" gives the bytes 1, 0, 0, 0 and
        // so one cell of 1; the four bits left over are dropped.
        if (value == std::string_view::npos)
            continue;
        bits = bits << 6U | static_cast<std::uint32_t>(value);
        if (bitCount += 6; bitCount < 8)
            continue;
        bitCount -= 8;
        if (byteCount % 4 == 0)
            cells.push_back(0);
        cells.back() |= (bits >> bitCount & 0xFFU) << (byteCount++ % 4 * 8);
    }
    return cells;
}

// Data in a form not handled here comes back empty, which readLayer() refuses, as a grid has at
// least one cell.
Cells readCells(const XMLElement* data)
{
    if (!data || data->Attribute("compression"))
        return {};
    if (data->Attribute("encoding", "csv"))
        return decodeCsv(std::string(textOf(data->GetText())));
    if (data->Attribute("encoding", "base64"))
        return decodeBase64(textOf(data->GetText()));
    Cells cells;
    for (const XMLElement* tile : childrenOf(*data, "tile"))
        cells.push_back(tile->UnsignedAttribute("gid"));
    return cells;
}

bool isSide(int length)
{
    return length > 0 && length <= Image::kMaxSide;
}

} // namespace

class TileMap::Reader final {
public:
    explicit Reader(TileMap& map) : map_(map) {}

    bool read(std::string_view file)
    {
        tinyxml2::XMLDocument document;
        const XMLElement* root = loadRoot(document, file, "map");
        if (!root || !root->Attribute("orientation", "orthogonal"))
            return false;

        grid_ = {root->IntAttribute("width"), root->IntAttribute("height")};
        cell_ = {root->IntAttribute("tilewidth"), root->IntAttribute("tileheight")};
        // Zero must not pass: the grid's width is a divisor in readLayer().
        if (!isSide(grid_.x) || !isSide(grid_.y) || !isSide(cell_.x) || !isSide(cell_.y))
            return false;
        map_.setContentSize({grid_.x * cell_.x, grid_.y * cell_.y});

        return std::ranges::all_of(childrenOf(*root, "tileset"), [&](auto* set) { return readTileSet(*set, file); }) &&
               std::ranges::all_of(childrenOf(*root, "layer"), [&](auto* layer) { return readLayer(*layer); });
    }

private:
    struct TileSet {
        Ref<Texture> texture;
        glm::ivec2 tile;
        int margin = 0;
        int spacing = 0;
    };

    bool readTileSet(const XMLElement& entry, std::string_view mapFile)
    {
        tinyxml2::XMLDocument document;
        const char* source = entry.Attribute("source");
        const std::string file = source ? beside(mapFile, source) : std::string(mapFile);
        // An outside tile set lives in the local document, so whatever is kept from it must be
        // copied into the set.
        const XMLElement* element = source ? loadRoot(document, file, "tileset") : &entry;
        const XMLElement* image = element ? element->FirstChildElement("image") : nullptr;
        if (!image)
            return false;

        // Never negative, so that with a tile side of at least 1 the pitch in addTile() cannot be
        // zero.
        const auto gap = [&](const char* name) { return std::clamp(element->IntAttribute(name), 0, Image::kMaxSide); };
        const TileSet set{textures().load(beside(file, textOf(image->Attribute("source")))),
                          {element->IntAttribute("tilewidth"), element->IntAttribute("tileheight")},
                          gap("margin"),
                          gap("spacing")};
        // The first number comes from the map's own entry even when the rest is in another file.
        sets_[entry.UnsignedAttribute("firstgid", 1)] = set;
        return set.texture && isSide(set.tile.x) && isSide(set.tile.y);
    }

    bool readLayer(const XMLElement& layer)
    {
        const Cells cells = readCells(layer.FirstChildElement("data"));
        // Checked before visibility, so a hidden layer with a wrong count fails the map too.
        if (std::cmp_not_equal(cells.size(), grid_.x * grid_.y))
            return false;
        if (layer.IntAttribute("visible", 1) == 0)
            return true;

        const std::uint8_t opacity = toChannel(layer.FloatAttribute("opacity", 1.f) * kOpaque);
        // Rows are stored from the top but y points up. In a grid 3 wide and 2 high, cell 4 is
        // column 1 of the lower row, so its corner is one tile width along at height 0.
        for (int i = 0; i < grid_.x * grid_.y; ++i)
            addTile(cells[i], glm::ivec2{i % grid_.x, grid_.y - 1 - i / grid_.x} * cell_, opacity);
        return true;
    }

    /// A number that no tile set has leaves the cell empty.
    void addTile(std::uint32_t cell, Vec2 corner, std::uint8_t opacity)
    {
        const std::uint32_t number = cell & kNumberMask;
        // The set that owns a number is the last one starting at or before it. With sets at 1 and
        // 101, number 100 is index 99 of the first and 101 is index 0 of the second.
        const auto after = sets_.upper_bound(number);
        if (number == 0 || after == sets_.begin())
            return;

        const auto& [first, set] = *std::prev(after);
        const glm::ivec2 pitch = set.tile + set.spacing;
        const glm::ivec2 picture{set.texture->getWidth(), set.texture->getHeight()};
        // The last tile has no spacing after it, so one is added back. A width of 72 with margin
        // 1, spacing 2 and tiles of 16 gives 72 / 18 = 4 columns.
        const glm::ivec2 count = (picture - 2 * set.margin + set.spacing) / pitch;
        const auto index = static_cast<int>(number - first);
        if (count.x <= 0 || index >= count.x * count.y)
            return;

        const Vec2 size = set.tile;
        const Vec2 mirror{cell & kFlippedX ? -1.f : 1.f, cell & kFlippedY ? -1.f : 1.f};
        Affine placement{{size.x * mirror.x, 0.f}, {0.f, size.y * mirror.y}, corner + size / 2.f};
        // Multiplied on the right, so the corners are swapped before the flips apply. The top left
        // corner stays put, and with a flip in x the result is a quarter turn clockwise.
        if (cell & kTransposed)
            placement = placement * Affine{{0.f, -1.f}, {-1.f, 0.f}};
        const Vec2 texel = glm::ivec2{index % count.x, index / count.x} * pitch + set.margin;
        map_.tiles_.push_back({set.texture, {texel, Size{size.x, size.y}}, placement, opacity});
    }

    TileMap& map_;
    glm::ivec2 grid_;
    glm::ivec2 cell_;
    /// By the number of their first tile.
    std::map<std::uint32_t, TileSet> sets_;
};

bool TileMap::init(std::string_view file)
{
    // Reading only appends, so a second init would otherwise keep the old tiles.
    tiles_.clear();
    return Reader(*this).read(file);
}

void TileMap::draw(Renderer& renderer, const Affine& toTarget)
{
    constexpr Rect kUnitSquare{-0.5f, -0.5f, 1.f, 1.f};
    const Rgb color = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    // List order is drawing order, so later layers cover earlier ones.
    for (const Tile& tile : tiles_)
        renderer.drawRect(getPaint(*this, tile.texture), kUnitSquare, tile.texels,
                          premultiplied(color, modulate(opacity, tile.opacity)), toTarget * tile.placement);
}

} // namespace mirel
