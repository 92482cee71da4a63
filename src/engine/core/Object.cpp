#include "engine/core/Object.h"

#include <vector>

namespace mirel {
namespace {

std::atomic<int> liveObjects{0};

struct FramePool {
    std::vector<Ref<Object>> objects;
};

} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
}

int Object::liveCount()
{
    return liveObjects;
}

void Object::release() const
{
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Watchers must not find the object half destroyed, and a destructor that lends out `this` must not end it twice.
    lifeline_.reset();
    references_ = 1;
    delete this;
}

std::weak_ptr<const void> Object::lifeline() const
{
    if (!lifeline_)
        lifeline_ = std::make_shared<char>();
    return lifeline_;
}

void holdForFrame(Ref<Object> object)
{
    immortal<FramePool>().objects.push_back(std::move(object));
}

void releaseFrameObjects()
{
    // A destructor may add to the pool.
    auto& pool = immortal<FramePool>().objects;
    while (!pool.empty())
        std::exchange(pool, {}).clear();
}

} // namespace mirel
