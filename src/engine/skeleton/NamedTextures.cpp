/*
 * Keeps one shared table of textures by name. Adding a name again replaces its texture, and an
 * unknown name finds null. The table holds a Ref to each, so a found pointer is sure to last only
 * while its name stays.
 */
#include "engine/skeleton/NamedTextures.h"

#include <map>
#include <string>

namespace mirel::namedTextures {
namespace {

struct Registry : std::map<std::string, Ref<Texture>, std::less<>> {};

} // namespace

void add(std::string_view name, Texture* texture)
{
    immortal<Registry>().insert_or_assign(std::string(name), texture);
}

Texture* find(std::string_view name)
{
    const auto found = immortal<Registry>().find(name);
    return found == immortal<Registry>().end() ? nullptr : found->second.get();
}

void remove(std::string_view name)
{
    immortal<Registry>().erase(std::string(name));
}

void clear()
{
    immortal<Registry>().clear();
}

} // namespace mirel::namedTextures
