#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// One item of a JSON tree, owning the items below it. Whatever is not there is an absent item, which can be asked
/// anything, so lookups chain: `json["size"]["x"].asFloat(1)`, `for (const Json& bone : json["bones"])`.
class Json final {
public:
    enum class Type { Absent, False, True, Null, Number, String, Array, Object };

    /// Absent when the text is not JSON, or is absurdly deep or large.
    static Json parse(std::string_view text);
    /// The same for a file, found as `files::read` finds it. Safe on any thread.
    static Json load(std::string_view file);

    /// Whether the item is there; JSON's null and false are.
    explicit operator bool() const { return type_ != Type::Absent; }
    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::True || type_ == Type::False; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    /// The key that this item has in its object.
    const std::string& getName() const { return name_; }

    // The fallback is for an absent item only. One of another type reads as false, 0 or "", except that true is 1
    // as a number. Numbers are cut to the range of the result.
    bool asBool(bool fallback = false) const { return *this ? type_ == Type::True : fallback; }
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    double asDouble(double fallback = 0.) const { return *this ? number_ : fallback; }
    std::string asString(std::string_view fallback = {}) const { return *this ? text_ : std::string(fallback); }

    /// The first member with this key, whatever its ASCII case.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }

    // The elements of an array or the members of an object, in the order of the text.
    std::size_t size() const { return children_.size(); }
    bool empty() const { return children_.empty(); }
    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }

private:
    class Builder;

    Type type_ = Type::Absent;
    double number_ = 0.;
    std::string name_;
    std::string text_;
    std::vector<Json> children_;
};

} // namespace mirel
