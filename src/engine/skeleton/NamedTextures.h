#pragma once

#include "engine/render/Texture.h"

#include <string_view>

/// Lets an atlas page be a texture that came from no file. Main thread only.
namespace mirel::namedTextures {

/// Holds the texture until its name is removed.
void add(std::string_view name, Texture* texture);
Texture* find(std::string_view name);
void remove(std::string_view name);
void clear();

} // namespace mirel::namedTextures
