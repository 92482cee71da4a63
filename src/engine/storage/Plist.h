#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirel {

/// One value of an XML property list, owning the values below it. Lookups chain, since whatever is not there is an
/// absent value: `plist["frames"]["a.png"]["rotated"].asBool()`. To write one:
/// `Plist(Plist::Dict{{"hat", 3}, {"names", Plist::Array{"a", "b"}}}).save(path)`.
class Plist final {
public:
    using Array = std::vector<Plist>;
    using Dict = std::map<std::string, Plist, std::less<>>;
    /// The decoded bytes of a <data> value.
    struct Data {
        std::string bytes;
        bool operator==(const Data&) const = default;
    };

    Plist() = default;
    Plist(bool value) : value_(value) {}
    Plist(int value) : value_(std::int64_t{value}) {}
    Plist(std::int64_t value) : value_(value) {}
    Plist(double value) : value_(value) {}
    Plist(const char* value) : value_(std::string(value)) {}
    Plist(std::string value) : value_(std::move(value)) {}
    Plist(Data value) : value_(std::move(value)) {}
    Plist(Array value) : value_(std::move(value)) {}
    Plist(Dict value) : value_(std::move(value)) {}

    /// Absent when the text is no whole property list, or is absurdly deep or large.
    static Plist parse(std::string_view text);
    /// The same for a file, found as `files::read` finds it. Safe on any thread.
    static Plist load(std::string_view file);

    std::string toXml() const;
    /// Writes as `files::write` does. A file there that is no property list is kept beside it.
    bool save(std::string_view path) const;

    /// Whether the value is there.
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isDict() const { return std::holds_alternative<Dict>(value_); }

    // Flags, numbers and texts convert into each other; what does not gives the fallback. Numbers are finite, and
    // cut to the range of the result.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    double asDouble(double fallback = 0.) const;
    /// Of a <data> value, its bytes.
    std::string asString(std::string_view fallback = {}) const;
    /// Empty for anything else.
    const Array& asArray() const;
    const Dict& asDict() const;

    const Plist& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }

    bool operator==(const Plist&) const = default;

private:
    struct Writer;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Data, Array, Dict> value_;
};

} // namespace mirel
