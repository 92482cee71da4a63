#pragma once

#include "drive/Monkey.h"

#include <iosfwd>
#include <optional>
#include <span>

namespace mirel {

/// The commands of mirel-drive, one a line. An empty line, or one that starts with "#", does nothing.
class Script final {
public:
    Script(Player& player, unsigned seed, std::ostream& out) : player_(player), monkey_(player, seed), out_(out) {}

    /// Throws Stuck for a bad line, or for a wait that never ends.
    void run(const std::string& line);

    /// The wall-clock milliseconds of a local time such as "2026-03-14T09:00".
    static std::optional<std::int64_t> parseTime(const std::string& text);

private:
    using Words = std::span<const std::string>;

    void wait(Words words);
    void scene(Words words);
    void tap(Words words);
    void drag(Words words);
    void down(Words words);
    void move(Words words);
    void up(Words words);
    void key(Words words);
    void text(Words words);
    void background(Words words);
    void setClock(Words words);
    void hearts(Words words);
    void play(Words words);
    void begin(Words words);
    void trace(Words words);
    void monkey(Words words);
    void shot(Words words);
    void tree(Words words);
    void report(Words words);

    Player& player_;
    Monkey monkey_;
    std::ostream& out_;
};

} // namespace mirel
