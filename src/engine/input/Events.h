#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirel {

class Node;

/// One finger, in world space. A plain value: copy it to keep it.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6, Menu = 18 };

/// Hears one finger at a time. `began` claims a finger by answering true, and only then hears the rest of it.
struct TouchHandlers {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A claimed finger reaches no later listener.
    bool swallows = false;
};

/// Hears, after the one-finger listeners, all fingers of an event that none of them swallowed.
struct MultiTouchHandlers {
    using Handler = std::function<void(std::span<const Touch>)>;
    Handler began;
    Handler moved;
    Handler ended;
    Handler cancelled;
};

/// Takes the keyboard. While one listens, the back key closes the keyboard and reaches nobody else.
struct TextHandlers {
    std::function<void(std::string_view)> insert;
    std::function<void()> deleteBackward;
    /// The player closed the keyboard, or another listener took it. The listener has been removed by then.
    std::function<void()> closed;
};

struct ListenerEntry;

/// A registration. It ends when this is reset or destroyed, or when its node is; any callback may do either.
class [[nodiscard]] Listener {
public:
    Listener() = default;
    Listener(Listener&&) noexcept = default;
    Listener& operator=(Listener&& other) noexcept;
    ~Listener() { reset(); }

    explicit operator bool() const;
    void reset();

    void setPriority(int priority);
    void setSwallows(bool swallows);

private:
    friend class Events;
    explicit Listener(std::shared_ptr<ListenerEntry> entry) : entry_(std::move(entry)) {}

    std::shared_ptr<ListenerEntry> entry_;
};

/// Delivers touches, keys, typing and named events.
///
/// Listeners are asked in this order: priorities below zero, then those at zero from the top of the picture down,
/// then priorities above zero. A listener with a node hears nothing while that node is not running, and the node is
/// held during each call. A node with zero scale takes no new touch.
class Events {
public:
    Listener onTouch(Node* node, TouchHandlers handlers, int priority = 0);
    Listener onTouches(Node* node, MultiTouchHandlers handlers, int priority = 0);
    /// Called when the key is released. A listener in the director's overlay keeps the key to itself.
    Listener onKey(Node* node, std::function<void(Key)> handler, int priority = 0);
    Listener onText(Node* node, TextHandlers handlers);
    /// `node` may be null.
    Listener on(std::string_view name, std::function<void(const std::any& data)> handler, Node* node = nullptr);

    /// Calls the event's listeners at once. Pass a text as a std::string.
    void post(std::string_view name, const std::any& data = {});

    /// The fingers that are down.
    const std::vector<Touch>& getActiveTouches() const { return fingers_; }
    bool isTyping() const;

    // What the host reports. It is delivered at the start of the next frame, each finger's moves as one.

    void queueTouch(TouchPhase phase, int finger, Vec2 location);
    void queueKey(Key key);
    /// Typed UTF-8; "\b" deletes backward and "\n" closes the keyboard.
    void queueText(std::string text);

    // For the engine's loop.

    void deliverQueued();
    /// While blocked, input is dropped.
    void setBlocked(bool blocked) { blocked_ = blocked; }
    /// Takes every finger off the screen, as when the game goes to the background.
    void cancelTouches();
    void clear();

    /// The nodes that would be asked about a new touch, in order.
    std::vector<Node*> getTouchableNodes();

private:
    using Entries = std::vector<std::shared_ptr<ListenerEntry>>;
    struct FingerReport {
        int finger = 0;
        Vec2 location;
    };
    struct TouchReport {
        TouchPhase phase = TouchPhase::Began;
        std::vector<FingerReport> fingers;
    };

    Listener add(Entries& entries, std::shared_ptr<ListenerEntry> entry);
    void deliver(const TouchReport& report);
    void deliver(Key key);
    void deliver(const std::string& text);
    /// True when a listener swallowed the touch.
    bool deliverOne(TouchPhase phase, const Touch& touch, const Entries& listeners);
    void closeKeyboard();

    Entries touchListeners_;
    Entries multiTouchListeners_;
    Entries keyListeners_;
    Entries namedListeners_;
    std::shared_ptr<ListenerEntry> textListener_;

    std::vector<std::variant<TouchReport, Key, std::string>> queue_;
    std::vector<Touch> fingers_;
    bool blocked_ = false;
};

Events& events();

/// Posted when the game returns from the background.
inline constexpr std::string_view kForegroundEvent = "event_come_to_foreground";

} // namespace mirel
