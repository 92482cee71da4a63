/*
 * Finds which atlas page files of a model exist and, for a list of models, asks the texture cache
 * to keep those pages until they are let go.
 */
#include "components/model/ModelPages.h"

#include "config/ModelConfig.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

namespace mirel {

std::vector<std::string> modelPagesOf(std::string_view name)
{
    std::vector<std::string> pages;
    if (const auto* config = ConfigDataTemplate<ModelConfig>::Tem(name)) {
        for (const char* page : {".png", "2.png", "3.png", "4.png"}) {
            if (std::string file = config->skeletonPath + page; files::exists(file))
                pages.push_back(std::move(file));
        }
    }
    return pages;
}

void FreshModelPages::keep(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        for (std::string& page : modelPagesOf(name)) {
            textures().keepFresh(page);
            // Noted once for each request, so that clear lets go exactly as often as keep asked.
            pages_.push_back(std::move(page));
        }
    }
}

void FreshModelPages::clear()
{
    for (const std::string& page : pages_)
        textures().letGoFresh(page);
    pages_.clear();
}

} // namespace mirel
