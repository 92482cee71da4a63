#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lists written as texts.

namespace mirel::JTUtils {

/// As QXUtils::split, except that an empty text has no pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

/// Every piece between occurrences of the whole `separator`, the empty ones included.
std::vector<std::string> splitStringToVect(std::string_view text, std::string_view separator);

/// From "1,2,3".
std::vector<int> getListByString(std::string_view text, bool shuffle = false);
/// To and from "1|2|3|".
std::string getStringFromVector(const std::vector<int>& list);
std::vector<int> getVectorFromString(std::string_view text);

// A list of numbers under a key of the settings. Every change is flushed.

std::vector<int> getListByKey(std::string_view key);
void saveListByKey(std::string_view key, const std::vector<int>& list);
/// Replaces the element, or with `add` adds to it. An index outside the list changes nothing.
void updateListByKey(std::string_view key, int index, int value, bool add = false);
/// Inserts before `index`; an index outside the list appends.
void addDataToListByKey(std::string_view key, int value, int index = -1);
/// An index outside the list means its nearer end.
void removeDataFromListByKey(std::string_view key, int index);

} // namespace mirel::GameUtils
