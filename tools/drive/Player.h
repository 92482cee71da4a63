#pragma once

#include "drive/Hands.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace mirel {

/// Something that a player should have been able to do, and could not.
class Stuck final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Where to put a finger: on a point, on a node, or on the topmost node of a name that is on the screen.
using Target = std::variant<Vec2, Node*, std::string>;

/// Hands with eyes: finds what is on the screen, waits for things to happen, and throws Stuck when they do not.
class Player : public Hands {
public:
    static constexpr float kPatience = 30.f;

    explicit Player(Engine& engine) : engine_(engine) {}
    Engine& engine() override { return engine_; }

    /// The shown nodes that `matches`, topmost first, whether or not they lie on the screen.
    static std::vector<Node*> findAll(const std::function<bool(Node&)>& matches);
    /// The topmost shown node of that name whose middle is on the screen, or null.
    static Node* find(std::string_view name) { return findTopmost({name}); }
    /// The topmost shown node of any of these names whose middle is on the screen, or null.
    static Node* findTopmost(std::initializer_list<std::string_view> names);
    /// The topmost shown T, or null.
    template <class T> static T* find()
    {
        const auto nodes = findAll([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; });
        return nodes.empty() ? nullptr : dynamic_cast<T*>(nodes.front());
    }
    /// What a node covers, in world space.
    static Rect areaOf(Node& node);
    /// The middle of the target. Waits for a name to appear; a point off the screen cannot be touched.
    Vec2 pointOf(const Target& target);

    void tap(const Target& target) { Hands::tap(pointOf(target)); }
    void drag(const Target& from, const Target& to, float seconds = 0.5f);
    /// Zigzags a finger that is down across the area, row by row, until `isDone` or the last row.
    void rub(const Rect& area, float rowHeight = 40.f, const std::function<bool()>& isDone = {});

    void waitUntil(std::string_view what, const std::function<bool()>& isSo, float seconds = kPatience);
    Node* waitFor(std::string_view name, float seconds = kPatience);
    /// Does `attempt` again and again, as a child would, until it has worked.
    void repeatUntil(std::string_view what, const std::function<void()>& attempt, const std::function<bool()>& isSo,
                     int mostAttempts = 30);
    static void expect(bool isSo, std::string_view what);

    using StepWatcher = std::function<void(std::string_view name)>;
    /// The watcher hears of every step that `shot` marks from now on. Gives the one that it replaces.
    StepWatcher watchSteps(StepWatcher watcher) { return std::exchange(stepWatcher_, std::move(watcher)); }

    /// Marks a step of a journey, with a numbered screenshot when a folder was given.
    void shot(std::string_view name);
    /// How often a step of that name has been marked.
    int countShots(std::string_view name) const;
    void setShotFolder(std::filesystem::path folder) { shotFolder_ = std::move(folder); }

private:
    Engine& engine_;
    StepWatcher stepWatcher_;
    std::filesystem::path shotFolder_;
    int shots_ = 0;
    std::vector<std::string> marks_;
};

} // namespace mirel
