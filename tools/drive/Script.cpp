/*
 * Carries out a script line by line: run splits a line at blanks, looks up its first word in a
 * table and calls the matching method with the rest. The table bounds the number of words, so the
 * methods can index them directly, and the helpers check what the words say. A bad word throws
 * Stuck, just as a failed wait does. The shot folder, the step watcher and the wall clock stay set
 * for later lines.
 */
#include "drive/Script.h"

#include "drive/Game.h"
#include "drive/Journey.h"
#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <ostream>
#include <sstream>

namespace mirel {
namespace {

template <class Number> Number number(std::string_view word)
{
    Number value{};
    // from_chars stops at the first character that does not fit, so "12x" leaves the end unreached
    // and is refused. For floats it also reads "inf" and "nan", hence the test for a finite value.
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    if (error != std::errc{} || end != word.end() || !std::isfinite(value))
        throw Stuck(fmt::format("\"{}\" is not a number", word));
    return value;
}

float seconds(std::string_view word)
{
    constexpr float kYear = 366.f * 24 * 3600;
    const auto value = number<float>(word);
    Player::expect(value >= 0.f && value <= kYear, "a time between no seconds and a year");
    return value;
}

Vec2 point(std::string_view word)
{
    // Splits at the first comma, so "3,4,5" fails on "4,5", which is not a number.
    const std::size_t comma = word.find(',');
    Player::expect(comma != std::string_view::npos, "a point, written X,Y");
    return {number<float>(word.substr(0, comma)), number<float>(word.substr(comma + 1))};
}

Target target(const std::string& word)
{
    // The comma alone tells the two apart, so a node with a comma in its name cannot be reached by
    // it.
    return word.find(',') == std::string::npos ? Target(word) : Target(point(word));
}

void printTree(Node* node, int depth, std::ostream& out)
{
    if (!node || !node->isVisible())
        return;
    if (!node->getName().empty()) {
        const Rect area = Player::areaOf(*node);
        // Named nodes alone add to the indent. One at depth 2 is printed after four spaces and
        // gives its children depth 3, while a nameless one passes its own depth on.
        out << fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}\n", "", 2 * depth++, node->getName(), area.x, area.y,
                           area.width, area.height);
    }
    for (Node* child : node->getChildren())
        printTree(child, depth, out);
}

} // namespace

std::optional<std::int64_t> Script::parseTime(const std::string& text)
{
    std::tm time{};
    // strptime gives null on a mismatch, or else the first character that it did not read. So
    // "2026-03-14T09:00:30" is refused for its ":30".
    if (const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M", &time); !rest || *rest)
        return std::nullopt;
    // A tm counts years from 1900 and months from 0, so March 2026 is held as 126 and 2.
    return clock::localMs(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min);
}

void Script::run(const std::string& line)
{
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::size_t fewest, most;
        void (Script::*run)(Words);
    };
    // The two numbers are the fewest and the most words allowed after the command.
    static constexpr Command kCommands[] = {
        {"wait", "SECONDS", 1, 1, &Script::wait},
        {"scene", "N", 1, 1, &Script::scene},
        {"tap", "TARGET", 1, 1, &Script::tap},
        {"drag", "TARGET TARGET [SECONDS]", 2, 3, &Script::drag},
        {"down", "FINGER X,Y", 2, 2, &Script::down},
        {"move", "FINGER X,Y", 2, 2, &Script::move},
        {"up", "FINGER", 1, 1, &Script::up},
        {"key", "back|menu", 1, 1, &Script::key},
        {"text", "DIGITS", 1, 1, &Script::text},
        {"background", "SECONDS", 1, 1, &Script::background},
        {"clock", "TIME", 1, 1, &Script::setClock},
        {"hearts", "N", 1, 1, &Script::hearts},
        {"play", "JOURNEY [DIR]", 1, 2, &Script::play},
        {"begin", "JOURNEY STEPS", 2, 2, &Script::begin},
        {"trace", "", 0, 0, &Script::trace},
        {"monkey", "EVENTS [stay]", 1, 2, &Script::monkey},
        {"shot", "FILE", 1, 1, &Script::shot},
        {"tree", "", 0, 0, &Script::tree},
        {"report", "", 0, 0, &Script::report},
    };

    std::istringstream stream(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty() || words[0].starts_with('#'))
        return;

    const auto* command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == std::end(kCommands))
        throw Stuck(fmt::format("there is no command called \"{}\"", words[0]));
    // A view into the local words, so a method has to copy what should outlast this call.
    const Words arguments = Words(words).subspan(1);
    if (arguments.size() < command->fewest || arguments.size() > command->most)
        throw Stuck(fmt::format("usage: {} {}", command->name, command->usage));
    (this->*command->run)(arguments);
}

void Script::wait(Words words)
{
    player_.wait(seconds(words[0]));
}

void Script::scene(Words words)
{
    game::jumpToScene(player_, number<int>(words[0]));
}

void Script::tap(Words words)
{
    player_.tap(target(words[0]));
}

void Script::drag(Words words)
{
    player_.drag(target(words[0]), target(words[1]), words.size() > 2 ? seconds(words[2]) : 0.5f);
}

void Script::down(Words words)
{
    player_.down(point(words[1]), number<int>(words[0]));
}

void Script::move(Words words)
{
    player_.move(point(words[1]), number<int>(words[0]));
}

void Script::up(Words words)
{
    player_.up(number<int>(words[0]));
}

void Script::key(Words words)
{
    Player::expect(words[0] == "back" || words[0] == "menu", "the key back or menu");
    player_.press(words[0] == "back" ? Key::Back : Key::Menu);
}

void Script::text(Words words)
{
    player_.type(words[0]);
}

void Script::background(Words words)
{
    player_.leaveFor(seconds(words[0]));
}

void Script::setClock(Words words)
{
    const auto time = parseTime(words[0]);
    if (!time)
        throw Stuck("expected a time such as 2026-03-14T09:00");
    clock::setWallMs(*time);
}

void Script::hearts(Words words)
{
    game::setHearts(number<int>(words[0]));
}

void Script::play(Words words)
{
    // Without a DIR, the empty folder turns screenshots off again after an earlier play that had
    // one.
    player_.setShotFolder(words.size() > 1 ? words[1] : "");
    Journey::play(words[0], player_);
}

void Script::begin(Words words)
{
    player_.setShotFolder("");
    Journey::begin(words[0], number<int>(words[1]), player_);
}

void Script::trace(Words)
{
    // Stays in force for later lines, except while begin has its own watcher in place. The flush
    // lets each step be read as soon as it is reached.
    player_.watchSteps([this](std::string_view step) { out_ << step << ' ' << game::progress().hearts << std::endl; });
}

void Script::monkey(Words words)
{
    Player::expect(words.size() == 1 || words[1] == "stay", "\"stay\" or nothing after the number");
    // Set anew each time, so "stay" does not carry over to the next monkey line. The generator is
    // not reseeded, so a second line goes on with new gestures.
    monkey_.setStaying(words.size() > 1);
    // Read as unsigned, so a negative number is refused.
    for (auto left = number<unsigned>(words[0]); left > 0; --left)
        monkey_.act();
}

void Script::shot(Words words)
{
    // Writes to the very path given, without the numbering and the creation of folders in
    // Player::shot.
    Player::expect(player_.saveShot(words[0]), "to be able to write " + words[0]);
}

void Script::tree(Words)
{
    printTree(director().getRunningScene(), 0, out_);
    printTree(director().getOverlay(), 0, out_);
}

void Script::report(Words)
{
    const game::Progress progress = game::progress();
    const std::pair<const char*, std::int64_t> figures[] = {
        {"scene", game::sceneNumber()},
        {"hearts", progress.hearts},
        {"level", progress.level},
        {"exp", progress.exp},
        {"objects", Object::liveCount()},
        {"textureBytes", Texture::totalBytes()},
        {"drawCalls", renderer().getDrawCalls()},
    };

    rapidjson::StringBuffer text;
    rapidjson::Writer json(text);
    json.StartObject();
    for (const auto& [name, value] : figures) {
        json.Key(name);
        json.Int64(value);
    }
    json.Key("missing");
    json.StartArray();
    for (const std::string& miss : missing::list())
        json.String(miss.c_str());
    json.EndArray();
    json.EndObject();
    // The writer adds no line breaks, so the whole report is one line that a reader of the output
    // can take at once.
    out_ << text.GetString() << std::endl;
}

} // namespace mirel
