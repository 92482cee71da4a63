#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mirel {

/// One row of an XmlTable. An absent attribute reads as "", 0 or false.
class XmlTableAttributes final {
public:
    /// Of two attributes with one name, the first stays.
    void add(std::string name, std::string value);

    std::string convertToString(std::string_view name) const;
    int convertToInt(std::string_view name) const;
    float convertToFloat(std::string_view name) const;
    /// True for a number other than 0 and for "true".
    bool convertToBool(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// The children of a file's <XML_TABLE> element, each keyed by the value of its first attribute.
class XmlTable final {
public:
    using Rows = std::map<std::string, XmlTableAttributes, std::less<>>;

    /// Adds the file's rows, keeping the first of each key. An unusable file adds none.
    void parse(const std::string& path);

    const Rows& queryAttributes() const { return rows_; }
    /// The row under exactly this key, or null.
    const XmlTableAttributes* queryAttribute(std::string_view key) const;

private:
    Rows rows_;
};

} // namespace mirel
