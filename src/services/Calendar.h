#pragma once

#include <string_view>

namespace mirel {

/// Whether what is given once a day, and was last given on `lastDate` ("20260314"), is due again. A clock that was set
/// back a little brings no new day. A text that is no date does, and so does a date more than a month ahead: that one
/// was noted under a wrong clock, and waiting for it could take years.
bool isNewDaySince(std::string_view lastDate);

} // namespace mirel
