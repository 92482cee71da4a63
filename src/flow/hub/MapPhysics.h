#pragma once

namespace mirel {

/// How the hub's map follows a finger, coasts on and springs back. Every y is that of the map's lower edge.
class MapPhysics final {
public:
    /// How far the map can be pulled beyond where it comes to rest, at either end.
    static constexpr float kSoftEdge = 100.f;

    /// `minY` shows the very top of the map, as 0 shows its very bottom.
    explicit MapPhysics(float minY = 0.f) : minY_(minY) {}

    float getSoftMinY() const { return minY_ + kSoftEdge; }
    static float getSoftMaxY() { return kMaxY - kSoftEdge; }

    /// Where the map goes when the finger moves by `dy`.
    float drag(float y, float dy) const;
    /// A frame with the finger down.
    void measure(float y, float dt);
    /// A frame without it; gives the new y.
    float coast(float y, float dt);

    /// The next speed is measured from here.
    void setLastPosition(float y) { lastY_ = y; }
    void stop() { speed_ = lastSpeed_ = 0.f; }

private:
    static constexpr float kMaxY = 0.f;

    float minY_;
    float lastY_ = 0.f;
    /// Points a second, upwards.
    float speed_ = 0.f;
    float lastSpeed_ = 0.f;
};

} // namespace mirel
