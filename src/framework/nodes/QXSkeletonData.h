#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace mirel {

/// One loaded skeleton with its atlas, as the cache hands it out. Each node that shows it holds it once.
class QXSkeletonData final : public Object {
public:
    QXSkeletonData(Ref<const SkeletonData> data, Atlas atlas) : atlas_(std::move(atlas)), data_(std::move(data)) {}

    const SkeletonData* getSkeletonData() const { return data_; }
    const Atlas& getAtlas() const { return atlas_; }

private:
    Atlas atlas_;
    Ref<const SkeletonData> data_;
};

} // namespace mirel
