/*
 * Reads rows of named text values from an XML file and converts them on request. XmlTable::parse
 * fills one XmlTableAttributes per element, and the number and truth conversions all go through
 * convertToString, so an absent name ends as empty text.
 */
#include "config/XmlTable.h"

#include "engine/storage/Files.h"

#include <tinyxml2.h>

#include <cstdlib>

namespace mirel {

void XmlTableAttributes::add(std::string name, std::string value)
{
    values_.try_emplace(std::move(name), std::move(value));
}

std::string XmlTableAttributes::convertToString(std::string_view name) const
{
    const auto value = values_.find(name);
    return value == values_.end() ? std::string() : value->second;
}

int XmlTableAttributes::convertToInt(std::string_view name) const
{
    // atoi reads leading digits and gives 0 for text without any, so "12px" is 12 and "abc" is 0.
    return std::atoi(convertToString(name).c_str());
}

float XmlTableAttributes::convertToFloat(std::string_view name) const
{
    return static_cast<float>(std::strtod(convertToString(name).c_str(), nullptr));
}

bool XmlTableAttributes::convertToBool(std::string_view name) const
{
    // "true" reads as the number 0, hence the second test. It is exact: "True" counts as false.
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& path)
{
    const auto bytes = files::read(path);
    if (!bytes)
        return;

    tinyxml2::XMLDocument document;
    document.Parse(bytes->data(), bytes->size());
    const auto* table = document.FirstChildElement("XML_TABLE");
    if (!table)
        return;

    for (const auto* element = table->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const auto* first = element->FirstAttribute();
        // Without an attribute there is no value to serve as the key.
        if (!first)
            continue;

        XmlTableAttributes row;
        // Starts at the first attribute again, so the key can also be read from the row by its
        // name.
        for (const auto* attribute = first; attribute; attribute = attribute->Next())
            row.add(attribute->Name(), attribute->Value());
        rows_.try_emplace(first->Value(), std::move(row));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(std::string_view key) const
{
    const auto row = rows_.find(key);
    // The pointer stays good while the table lives, since parse only adds and map entries do not
    // move.
    return row == rows_.end() ? nullptr : &row->second;
}

} // namespace mirel
