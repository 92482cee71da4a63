#pragma once

#include <atomic>
#include <cstddef>
#include <string>

struct Mix_Chunk;

namespace mirel {

/// One sound file: its length, which is quick to learn, and its samples, which are not. Safe on any thread, while
/// the mixer is open.
class Clip final {
public:
    explicit Clip(std::string path) : path_(std::move(path)) {}
    ~Clip();

    /// 0 when the file holds no sound that we would play.
    double getSeconds();

    /// Does nothing the second time.
    void decode();
    /// Whether decoding is over, well or badly.
    bool isSettled() const { return settled_; }
    /// Null until decoded.
    Mix_Chunk* getSamples() const { return samples_; }
    std::size_t getBytes() const;

private:
    static constexpr double kUnmeasured = -1.;

    std::string path_;
    std::atomic<double> seconds_ = kUnmeasured;
    std::atomic<Mix_Chunk*> samples_ = nullptr;
    std::atomic<bool> settled_ = false;
};

} // namespace mirel
