/*
 * Builds a tree of items from the events of RapidJSON's reader: a builder hangs each new item
 * under the innermost container still open. A syntax error, a number out of range or an
 * overstepped limit stops the parser, and the half-built tree is dropped for an absent item.
 * Lookups that find nothing return an absent item by reference, so a chain of them needs no null
 * checks.
 */
#include "engine/storage/Json.h"

#include "engine/core/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/Numbers.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>

namespace mirel {
namespace {

/// Readers walk the tree by recursion, and so does its destructor.
constexpr std::size_t kMaxDepth = 200;
constexpr std::size_t kMaxItems = 1'000'000;
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

const Json& absent()
{
    return immortal<const Json>();
}

} // namespace

/// Grows the tree from the parser's events, whose names are the parser's.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return add(Type::Null); }
    bool Bool(bool value) { return add(value ? Type::True : Type::False, value ? 1. : 0.); }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    bool Int64(std::int64_t value) { return Double(static_cast<double>(value)); }
    // Numbers are kept as doubles, so a whole number beyond 2^53 may lose its last digits:
    // 9007199254740993 becomes 9007199254740992.
    bool Uint64(std::uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) { return std::isfinite(value) && add(Type::Number, value); }
    bool String(const char* text, rapidjson::SizeType size, bool) { return add(Type::String, 0., {text, size}); }
    bool Key(const char* text, rapidjson::SizeType size, bool)
    {
        key_.assign(text, size);
        return true;
    }
    bool StartObject() { return open(Type::Object); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Type::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    // Only for use after a parse without error, which leaves exactly one item in the holder;
    // front() of an empty one is undefined.
    Json takeRoot() { return std::move(holder_.children_.front()); }

private:
    // Takes the waiting key and leaves it empty, so the elements of an array get no name.
    // Returning false makes the parser stop with an error.
    bool add(Type type, double number = 0., std::string_view text = {})
    {
        Json& item = open_.back()->children_.emplace_back();
        item.type_ = type;
        item.number_ = number;
        item.name_ = std::exchange(key_, {});
        item.text_ = text;
        return ++count_ <= kMaxItems;
    }

    bool open(Type type)
    {
        // The holder counts as one, so the 200th nested container still opens at size 200 and the
        // 201st is refused.
        if (open_.size() > kMaxDepth || !add(type))
            return false;
        open_.push_back(&open_.back()->children_.back());
        return true;
    }

    bool close()
    {
        open_.pop_back();
        return true;
    }

    Json holder_;
    /// Only the last of these grows, so none of them moves.
    std::vector<Json*> open_{&holder_};
    std::string key_;
    std::size_t count_ = 0;
};

Json Json::parse(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the call stack before
    // the builder refuses it.
    if (rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, builder).IsError())
        return {};
    return builder.takeRoot();
}

Json Json::load(std::string_view file)
{
    return parse(files::read(file, kMaxFileBytes).value_or(""));
}

int Json::asInt(int fallback) const
{
    return saturate<int>(asDouble(fallback));
}

float Json::asFloat(float fallback) const
{
    // The fallback goes around saturate, which would turn a NaN into 0 and an infinity into the
    // largest float.
    return *this ? saturate<float>(number_) : fallback;
}

const Json& Json::operator[](std::string_view key) const
{
    // The elements of an array have empty names, so without this test the key "" would find the
    // first of them.
    if (isObject()) {
        for (const Json& member : children_) {
            if (std::ranges::equal(member.name_, key, {}, lowerAscii, lowerAscii))
                return member;
        }
    }
    return absent();
}

const Json& Json::operator[](std::size_t index) const
{
    return index < children_.size() ? children_[index] : absent();
}

} // namespace mirel
