#include "flow/hub/Hub.h"

namespace mirel {
namespace {

bool isDressChanged = false;

} // namespace

void P010::setModelDressIsChanged(std::string_view modelName, bool changed)
{
    if (modelName == "mirel")
        isDressChanged = changed;
}

} // namespace mirel
