/*
 * Reads and writes XML property lists through libplist, copying between the library's nodes and
 * the values of this class. Text is first screened for its size, its closing tag and its number of
 * containers; then the nodes are converted by recursion, and a container with an absent value in
 * it becomes absent itself, so a list nested too deeply yields nothing rather than a part. Writing
 * goes the other way, with a visitor that builds nodes for the library to print. The readers
 * convert between kinds and otherwise give the fallback.
 */
#include "engine/storage/Plist.h"

#include "engine/core/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/Mishaps.h"
#include "engine/storage/Numbers.h"

#include <fmt/format.h>
#include <plist/plist.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace mirel {
namespace {

constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
constexpr int kMaxDepth = 64;
/// The library frees its tree by recursion, and the number of containers is a sure bound on that depth.
constexpr std::size_t kMaxContainers = 10'000;

using Tree = std::unique_ptr<void, decltype(&plist_free)>;
// For blocks that the library allocates and leaves to the caller: iterators, dictionary keys and
// the printed XML.
template <class T> using Allocated = std::unique_ptr<T, decltype([](void* block) { std::free(block); })>;

std::size_t occurrences(std::string_view text, std::string_view word)
{
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

/// The library would take a list that was cut off between two tags for a shorter one.
bool isWholeAndModest(std::string_view text)
{
    // For blank text find_last_not_of gives npos, and npos + 1 is 0, so the text counts as empty
    // and is refused. Closing tags begin with "</" and are not counted as containers, while an
    // empty "<dict/>" is.
    return text.size() <= kMaxBytes && text.substr(0, text.find_last_not_of(" \t\r\n") + 1).ends_with("</plist>") &&
           occurrences(text, "<dict") + occurrences(text, "<array") <= kMaxContainers;
}

// Serves for making iterators too, which the library also hands out through a pointer. The value
// starts as zero, and stays so if the getter sets nothing.
template <class T> T valueOf(plist_t node, void (*get)(plist_t, T*))
{
    T value{};
    get(node, &value);
    return value;
}

// The bytes still belong to the node, so they are copied. The copy goes by size, which keeps zero
// bytes inside a <data> value.
std::string bytesOf(plist_t node, const char* (*get)(plist_t, std::uint64_t*))
{
    std::uint64_t size = 0;
    const char* bytes = get(node, &size);
    return bytes ? std::string(bytes, size) : std::string();
}

Plist fromNode(plist_t node, int depth);

Plist arrayFromNode(plist_t node, int depth)
{
    Plist::Array array;
    const Allocated<void> cursor(valueOf(node, plist_array_new_iter));
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(node, cursor.get(), &item);
        if (!item)
            return array;
        // An absent element makes this array absent, and so each container above it, up to the
        // root.
        if (!array.emplace_back(fromNode(item, depth + 1)))
            return {};
    }
}

Plist dictFromNode(plist_t node, int depth)
{
    Plist::Dict dict;
    const Allocated<void> cursor(valueOf(node, plist_dict_new_iter));
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor.get(), &key, &item);
        // The key is the caller's to free, but the item stays part of the tree and must not be
        // freed here.
        const Allocated<char> ownedKey(key);
        if (!key || !item)
            return dict;
        if (!(dict[key] = fromNode(item, depth + 1)))
            return {};
    }
}

Plist fromNode(plist_t node, int depth)
{
    // The root has depth 0, so a value at depth 64 is still read, and one at 65 makes the whole
    // list absent.
    if (!node || depth > kMaxDepth)
        return {};

    switch (plist_get_node_type(node)) {
    // The comparison makes a bool of the library's byte, which would otherwise pick the
    // constructor for int.
    case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
    // The cast wraps, as the one in Writer does: -1 is handed over as 2^64 - 1, and that number
    // reads as -1 again.
    case PLIST_UINT: return static_cast<std::int64_t>(valueOf(node, plist_get_uint_val));
    case PLIST_REAL: return valueOf(node, plist_get_real_val);
    case PLIST_STRING: return bytesOf(node, plist_get_string_ptr);
    case PLIST_DATA: return Plist::Data{bytesOf(node, plist_get_data_ptr)};
    case PLIST_ARRAY: return arrayFromNode(node, depth);
    case PLIST_DICT: return dictFromNode(node, depth);
    // An empty text is a present value. An absent one would void the whole list.
    default: return ""; // a date, which nothing here reads
    }
}

} // namespace

/// Makes the library's node for each kind of value.
struct Plist::Writer {
    // An absent value inside a container is written as an empty text, so it is present when read
    // back.
    plist_t operator()(std::monostate) const { return plist_new_string(""); }
    plist_t operator()(bool value) const { return plist_new_bool(value ? 1 : 0); }
    plist_t operator()(std::int64_t value) const { return plist_new_uint(static_cast<std::uint64_t>(value)); }
    plist_t operator()(double value) const { return plist_new_real(value); }
    // The library gets no length here, so a text ends at its first zero byte; Data passes its size
    // and keeps them.
    plist_t operator()(const std::string& value) const { return plist_new_string(value.c_str()); }
    plist_t operator()(const Data& value) const { return plist_new_data(value.bytes.data(), value.bytes.size()); }
    plist_t operator()(const Array& array) const
    {
        plist_t node = plist_new_array();
        // The array takes over the node it is given, as the dictionary below does, so only the
        // root has to be freed.
        for (const Plist& item : array)
            plist_array_append_item(node, std::visit(*this, item.value_));
        return node;
    }
    plist_t operator()(const Dict& dict) const
    {
        plist_t node = plist_new_dict();
        for (const auto& [key, item] : dict)
            plist_dict_set_item(node, key.c_str(), std::visit(*this, item.value_));
        return node;
    }
};

Plist Plist::parse(std::string_view text)
{
    if (!isWholeAndModest(text))
        return {};

    // The view need not end in a zero byte, but the copy does. The length fits 32 bits because the
    // screening above has limited it to 4 MiB.
    const std::string terminated(text);
    plist_t root = nullptr;
    plist_from_xml(terminated.c_str(), static_cast<std::uint32_t>(terminated.size()), &root);
    const Tree tree(root, plist_free);
    return fromNode(root, 0);
}

Plist Plist::load(std::string_view file)
{
    Plist plist = parse(files::read(file, kMaxBytes).value_or(""));
    // A missing file is no damage. One that is there but gives no list is reported, also when it
    // is unreadable or larger than kMaxBytes.
    if (!plist && files::exists(file))
        mishaps::reportDamaged(files::fullPath(file));
    return plist;
}

std::string Plist::toXml() const
{
    const Tree tree(std::visit(Writer{}, value_), plist_free);
    char* xml = nullptr;
    std::uint32_t size = 0;
    plist_to_xml(tree.get(), &xml, &size);
    const Allocated<char> owned(xml);
    return xml ? std::string(xml, size) : std::string();
}

bool Plist::save(std::string_view path) const
{
    // An absolute path replaces the writable folder when joined to it. The target is absolute
    // either way, so no search path plays a part.
    const std::string target = std::filesystem::path(files::writableFolder()) / path;
    // This has to come before the write, which would replace the unreadable file and leave nothing
    // to keep.
    if (files::exists(target) && !load(target))
        std::rename(target.c_str(), mishaps::asideName(target).c_str());
    return files::write(target, toXml());
}

bool Plist::asBool(bool fallback) const
{
    // Only these two exact words are flags. Other texts go through asDouble: "1" is true, "0" is
    // false, and "yes" gives the fallback.
    if (const auto* text = std::get_if<std::string>(&value_); text && (*text == "true" || *text == "false"))
        return *text == "true";
    return asDouble(fallback ? 1. : 0.) != 0.;
}

int Plist::asInt(int fallback) const
{
    return saturate<int>(asDouble(fallback));
}

float Plist::asFloat(float fallback) const
{
    return saturate<float>(asDouble(fallback));
}

double Plist::asDouble(double fallback) const
{
    // Starts as the fallback because from_chars leaves it alone when the text does not begin with
    // a number: "7px" reads as 7, "px" as the fallback.
    double number = fallback;
    if (const auto* flag = std::get_if<bool>(&value_))
        number = *flag ? 1. : 0.;
    else if (const auto* whole = std::get_if<std::int64_t>(&value_))
        number = static_cast<double>(*whole);
    else if (const auto* real = std::get_if<double>(&value_))
        number = *real;
    else if (const auto* text = std::get_if<std::string>(&value_))
        std::from_chars(text->data(), text->data() + text->size(), number);
    return std::isfinite(number) ? number : fallback;
}

std::string Plist::asString(std::string_view fallback) const
{
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (const auto* data = std::get_if<Data>(&value_))
        return data->bytes;
    // Gives "true" or "false", the words that asBool understands.
    if (const auto* flag = std::get_if<bool>(&value_))
        return fmt::to_string(*flag);
    if (const auto* whole = std::get_if<std::int64_t>(&value_))
        return fmt::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value_))
        return fmt::to_string(*real);
    return std::string(fallback);
}

const Plist::Array& Plist::asArray() const
{
    return isArray() ? std::get<Array>(value_) : immortal<const Array>();
}

const Plist::Dict& Plist::asDict() const
{
    return isDict() ? std::get<Dict>(value_) : immortal<const Dict>();
}

const Plist& Plist::operator[](std::string_view key) const
{
    // Both calls of asDict must return the same map, the empty one included, or the two iterators
    // could not be compared.
    const auto found = asDict().find(key);
    return found != asDict().end() ? found->second : immortal<const Plist>();
}

} // namespace mirel
