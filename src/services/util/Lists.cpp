/*
 * Turns lists into texts and back, and keeps lists of numbers in the settings. Stored lists are
 * joined by commas, while getStringFromVector and getVectorFromString use bars. The functions that
 * change a stored list read all of it, alter the copy and save it whole.
 */
#include "services/util/Lists.h"

#include "engine/storage/Numbers.h"
#include "engine/storage/Settings.h"
#include "framework/util/Text.h"
#include "services/util/Shuffle.h"

#include <fmt/format.h>

namespace mirel::JTUtils {

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    return text.empty() ? std::vector<std::string>{} : QXUtils::split(text, separators);
}

} // namespace mirel::JTUtils

namespace mirel::GameUtils {

std::vector<std::string> splitStringToVect(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator skips the loop, leaving the whole text as one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, so "a||b" gives "a", "" and "b", and the result has at
    // least one piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> getListByString(std::string_view text, bool shuffle)
{
    std::vector<int> list = QXUtils::parseIntString(text);
    if (shuffle)
        MakeRandomVector(list);
    return list;
}

std::string getStringFromVector(const std::vector<int>& list)
{
    // An empty list gives an empty text, not a lone bar.
    return list.empty() ? "" : fmt::format("{}|", fmt::join(list, "|"));
}

std::vector<int> getVectorFromString(std::string_view text)
{
    std::vector<std::string> pieces = splitStringToVect(text, "|");
    // The closing bar of "1|2|3|" leaves an empty fourth piece, dropped here. back() is valid
    // because the split gives at least one piece; an empty text thus ends as an empty list.
    if (pieces.back().empty())
        pieces.pop_back();

    std::vector<int> list;
    for (const std::string& piece : pieces)
        list.push_back(QXUtils::leadingInt(piece));
    return list;
}

std::vector<int> getListByKey(std::string_view key)
{
    return getListByString(settings().getString(key));
}

void saveListByKey(std::string_view key, const std::vector<int>& list)
{
    settings().setString(key, fmt::to_string(fmt::join(list, ",")));
    settings().flush();
}

void updateListByKey(std::string_view key, int index, int value, bool add)
{
    std::vector<int> list = getListByKey(key);
    if (index < 0 || index >= std::ssize(list))
        return;
    // A double holds the sum of two ints exactly, so the addition cannot overflow before the
    // result is brought back to an int.
    list[index] = add ? saturate<int>(static_cast<double>(list[index]) + value) : value;
    saveListByKey(key, list);
}

void addDataToListByKey(std::string_view key, int value, int index)
{
    std::vector<int> list = getListByKey(key);
    list.insert(index >= 0 && index < std::ssize(list) ? list.begin() + index : list.end(), value);
    saveListByKey(key, list);
}

void removeDataFromListByKey(std::string_view key, int index)
{
    std::vector<int> list = getListByKey(key);
    // An empty list has to leave first: the upper bound below would be -1, and clamp needs it to
    // be no less than the lower one.
    if (list.empty())
        return;
    // In a list of three, index 9 removes the last element and -1 the first.
    list.erase(list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1));
    saveListByKey(key, list);
}

} // namespace mirel::GameUtils
