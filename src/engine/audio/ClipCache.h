#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace mirel {

class Clip;

/// The clips by full path, and the thread that decodes them. Samples that nothing plays are kept within a budget.
class ClipCache final {
public:
    std::shared_ptr<Clip> get(const std::string& path);
    void remove(const std::string& path);
    void clear();

    /// Ahead of everything else, because a sound is waiting.
    void decodeNext(const std::shared_ptr<Clip>& clip);
    /// When there is time, and room.
    void decodeLater(const std::shared_ptr<Clip>& clip);

    /// Drops the largest idle clips until the rest fit the budget.
    void trim();

private:
    struct Job {
        std::weak_ptr<Clip> clip;
        bool awaited = false;
    };

    void enqueue(Job job);
    void work(const std::stop_token& stop);
    std::size_t countIdleBytes() const;

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::map<std::string, std::shared_ptr<Clip>> clips_;
    std::deque<Job> jobs_;
    /// Last, so that it ends before what it uses.
    std::jthread worker_;
};

} // namespace mirel
