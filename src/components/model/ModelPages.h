#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirel {

/// The atlas pages of the model of that name that exist, in the order that its atlas names them.
std::vector<std::string> modelPagesOf(std::string_view name);

/// Keeps the atlas pages of some models as they were read, from a little after it is asked until it is dropped, so
/// that a model made meanwhile need not decode its pages in the frame that shows it. They are read in the background.
class FreshModelPages final {
public:
    FreshModelPages() = default;
    FreshModelPages(const FreshModelPages&) = delete;
    FreshModelPages& operator=(const FreshModelPages&) = delete;
    ~FreshModelPages() { clear(); }

    void keep(const std::vector<std::string>& names);
    void clear();

private:
    std::vector<std::string> pages_;
};

} // namespace mirel
