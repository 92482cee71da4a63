#include "drive/Journey.h"
#include "journeys/Steps.h"

namespace mirel {
namespace {

/// From wherever the game was left, however it was left.
const Journey kReturn("hub", &steps::reachHub);

} // namespace
} // namespace mirel
