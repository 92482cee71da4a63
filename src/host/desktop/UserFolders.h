#pragma once

#include <string>

/// The game's places among the user's own, by the XDG rules. Each is "" for a user without a home.
namespace mirel::userFolders {

std::string data();
std::string album();

} // namespace mirel::userFolders
