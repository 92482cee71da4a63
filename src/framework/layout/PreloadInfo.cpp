/*
 * Collects the files that a request needs. A skeleton brings in its atlas, whose text is searched
 * for page pictures, and those that exist join the picture set.
 */
#include "framework/layout/PreloadInfo.h"

#include "engine/storage/Files.h"
#include "framework/util/FileNames.h"

namespace mirel {

void PreloadJsonResourceInfo::addImage(std::string_view path)
{
    if (!path.empty() && files::exists(path))
        pictures.emplace(path);
}

void PreloadJsonResourceInfo::addSkeleton(std::string_view skeletonFile, std::string_view atlasFile)
{
    // The pages are added even when the skeleton is already listed with another atlas.
    parseAtlasFile(atlasFile);
    skeletons.emplace(skeletonFile, atlasFile);
}

void PreloadJsonResourceInfo::parseAtlasFile(std::string_view atlasFile)
{
    const std::string text = files::read(atlasFile).value_or("");
    const std::string folder = QXUtils::getFilePath(atlasFile);
    bool followsEmptyLine = false;
    for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        // Without this, a blank line ending in CR LF would not count as empty, and the page after
        // it would be missed.
        if (line.ends_with('\r'))
            line.pop_back();
        if (followsEmptyLine && !line.empty())
            addImage(folder + line);
        followsEmptyLine = line.empty();
    }
}

} // namespace mirel
