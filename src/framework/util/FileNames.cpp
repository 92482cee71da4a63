/*
 * Splits paths at the last '/' and edits or builds numbered file names, purely as text.
 */
#include "framework/util/FileNames.h"

#include "framework/util/Text.h"

namespace mirel::QXUtils {

namespace {

constexpr auto kNowhere = std::string_view::npos;

// For "ui/a.png" this is 3, so the folder part keeps its slash and both parts joined give the path
// again. Without a slash the whole path is the name.
std::size_t nameStart(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == kNowhere ? 0 : slash + 1;
}

} // namespace

std::string getFilePath(std::string_view path)
{
    return std::string(path.substr(0, nameStart(path)));
}

std::string getFileName(std::string_view path)
{
    return std::string(path.substr(nameStart(path)));
}

// A path without a slash gives -1 even if it starts with a number, as "12.png" does.
int getFileNameNo(std::string_view path)
{
    const auto start = nameStart(path);
    return start == 0 || path.find('.') == kNowhere ? -1 : leadingInt(path.substr(start));
}

// Whatever stands between the suffix and the dot goes too: "ui/button_on2.png" without "_on" is
// "ui/button.png". A suffix found only in the folder, or not at all, changes nothing.
std::string removeFileSuffix(std::string_view path, std::string_view suffix)
{
    std::string result(path);
    const auto at = path.rfind(suffix);
    const auto dot = path.rfind('.');
    if (dot != kNowhere && at >= nameStart(path) && at <= dot)
        result.erase(at, dot - at);
    return result;
}

std::string addFileSuffix(std::string_view path, std::string_view suffix, std::string_view add)
{
    // Removing the old suffix first replaces it instead of stacking: "_on" with "2" turns
    // "ui/button_on1.png" into "ui/button_on2.png".
    std::string result = removeFileSuffix(path, suffix);
    if (const auto dot = result.rfind('.'); dot != kNowhere)
        result.insert(dot, std::string(suffix).append(add));
    return result;
}

std::string addFileSuffix(std::string_view path, std::string_view suffix, int add)
{
    return addFileSuffix(path, suffix, std::to_string(add));
}

std::string createFileName(std::string_view prefix, int number, int width, std::string_view ending)
{
    return stringAddInt(prefix, number, width).append(ending);
}

std::string createFileNameSuffix(std::string_view prefix, int first, int second, int width)
{
    // The inner call ends in a dash, and its result is the prefix for the second number.
    return createFileName(createFileName(prefix, first, width, "-"), second, width);
}

std::vector<std::string> createFileList(std::string_view prefix, int count, int first, int width)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(createFileName(prefix, first + i, width));
    return names;
}

} // namespace mirel::QXUtils
