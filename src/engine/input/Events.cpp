/*
 * Queues touches, keys and text until `deliverQueued` hands them to listeners, while `post` calls
 * its listeners at once. The caller's Listener and this class share one entry per listener, and
 * ending a listener only marks that entry, which is checked again before a handler is called. The
 * overlay is asked first, then listeners go by priority, then from the front of the drawing to the
 * back. The start of a finger decides which touch listeners claim it, and its later phases go to
 * those.
 */
#include "engine/input/Events.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace mirel {

// What a listener's handle and the event lists share. The kind of handlers held matches the list
// that the entry was put in, so delivery can use `std::get` without a check.
struct ListenerEntry {
    struct Named {
        std::string name;
        std::function<void(const std::any&)> handler;
    };
    using KeyHandler = std::function<void(Key)>;
    using Handlers = std::variant<TouchHandlers, MultiTouchHandlers, KeyHandler, TextHandlers, Named>;

    ListenerEntry(Node* owner, Handlers calls, int order)
        : node(owner), hasNode(owner), priority(order), handlers(std::move(calls))
    {
    }

    bool isAlive() const { return !removed && (!hasNode || node); }
    bool isListening() const { return isAlive() && (!hasNode || node->isActive()); }

    Weak<Node> node;
    // Tells a listener that was given no node from one whose node is gone, since `node` reads null
    // for both.
    bool hasNode;
    int priority;
    Handlers handlers;
    // Only a mark: an entry in a list stays there until the sweep in `deliverQueued`.
    bool removed = false;
    // Fingers whose start this listener accepted. They decide who hears the later phases, and are
    // dropped when the finger ends or is cancelled.
    std::set<int> claimedFingers;
};

namespace {

using Entry = std::shared_ptr<ListenerEntry>;

/// A key that sorts nodes in the order in which they are drawn.
auto drawingOrder(const Node* node)
{
    // The order of these values is the order of drawing around a parent: children with negative
    // local order, the parent itself, nodes missing from its list of children, then the other
    // children.
    enum Place { Behind, Itself, Protected, InFront };
    std::vector<std::pair<Place, std::ptrdiff_t>> path{{Itself, 0}};
    const Node* root = node;
    for (; root && root->getParent(); root = root->getParent()) {
        const Node::Children& siblings = root->getParent()->getChildren();
        const auto found = std::ranges::find(siblings, root, &Ref<Node>::get);
        const Place side = root->getLocalZOrder() < 0 ? Behind : InFront;
        path.emplace_back(found == siblings.end() ? Protected : side, found - siblings.begin());
    }
    // The climb went from node to root, but comparison must start at the root, where two branches
    // first part.
    std::ranges::reverse(path);
    return std::tuple{root == director().getOverlay(), node ? node->getGlobalZOrder() : 0.f, std::move(path)};
}

// Picks the listening entries that are wanted and sorts them by who is asked first. If A is the
// parent of B at local order 0 and of C at -1, and all have priority 0, the order is B, A, C. The
// result holds its own shared pointers, so handlers can add to the lists while it is walked.
template <class Wanted> std::vector<Entry> inAskingOrder(const std::vector<Entry>& entries, Wanted wanted)
{
    std::vector<std::pair<Entry, decltype(drawingOrder(nullptr))>> ranked;
    // A priority other than 0 takes the node's place in the scene out of the ranking. Equal
    // entries keep the order in which they were added, because the sort is stable.
    for (const Entry& entry : entries)
        if (entry->isListening() && wanted(*entry))
            ranked.emplace_back(entry, drawingOrder(entry->priority == 0 ? entry->node.get() : nullptr));
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
        // The overlay is the host's, and comes before whatever priorities the game uses.
        if (std::get<0>(a.second) != std::get<0>(b.second))
            return std::get<0>(a.second);
        // Lower priorities come first, so -1 is asked before 0. The drawing order is compared the
        // other way round, to put the front first.
        return a.first->priority != b.first->priority ? a.first->priority < b.first->priority : a.second > b.second;
    });

    std::vector<Entry> ordered;
    for (auto& [entry, order] : ranked)
        ordered.push_back(std::move(entry));
    return ordered;
}

std::vector<Entry> inAskingOrder(const std::vector<Entry>& entries)
{
    return inAskingOrder(entries, [](const ListenerEntry&) { return true; });
}

bool hasArea(const ListenerEntry& entry)
{
    // A node scaled to nothing on some axis covers no area, so no new touch can land on it.
    return !entry.hasNode || entry.node->getNodeToWorld().determinant() != 0.f;
}

/// Calls the handler if its listener still listens, and holds the listener's node meanwhile.
template <class Handler, class... Args>
void notify(const ListenerEntry& entry, const Handler& handler, const Args&... args)
{
    // Checked again here, because a handler called earlier in the same round may have ended this
    // listener or its node.
    if (!handler || !entry.isListening())
        return;
    const Ref<Node> held = entry.node.get();
    handler(args...);
}

template <class Handlers> const auto& laterHandler(const Handlers& handlers, TouchPhase phase)
{
    if (phase == TouchPhase::Moved)
        return handlers.moved;
    return phase == TouchPhase::Ended ? handlers.ended : handlers.cancelled;
}

} // namespace

Listener& Listener::operator=(Listener&& other) noexcept
{
    if (this != &other) {
        // The listener held until now ends before the new one is taken over.
        reset();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

Listener::operator bool() const
{
    return entry_ && entry_->isAlive();
}

void Listener::reset()
{
    if (entry_)
        std::exchange(entry_, nullptr)->removed = true;
}

void Listener::setPriority(int priority)
{
    if (entry_)
        entry_->priority = priority;
}

void Listener::setSwallows(bool swallows)
{
    // Listeners of other kinds have no such flag and are left as they are.
    if (auto* handlers = entry_ ? std::get_if<TouchHandlers>(&entry_->handlers) : nullptr)
        handlers->swallows = swallows;
}

Listener Events::add(Entries& entries, Entry entry)
{
    entries.push_back(entry);
    return Listener(std::move(entry));
}

Listener Events::onTouch(Node* node, TouchHandlers handlers, int priority)
{
    return add(touchListeners_, std::make_shared<ListenerEntry>(node, std::move(handlers), priority));
}

Listener Events::onTouches(Node* node, MultiTouchHandlers handlers, int priority)
{
    return add(multiTouchListeners_, std::make_shared<ListenerEntry>(node, std::move(handlers), priority));
}

Listener Events::onKey(Node* node, std::function<void(Key)> handler, int priority)
{
    return add(keyListeners_, std::make_shared<ListenerEntry>(node, std::move(handler), priority));
}

Listener Events::onText(Node* node, TextHandlers handlers)
{
    // There is one text listener at a time, so the previous one is closed, and told so, before it
    // is replaced.
    closeKeyboard();
    textListener_ = std::make_shared<ListenerEntry>(node, std::move(handlers), 0);
    return Listener(textListener_);
}

Listener Events::on(std::string_view name, std::function<void(const std::any&)> handler, Node* node)
{
    ListenerEntry::Named named{std::string(name), std::move(handler)};
    return add(namedListeners_, std::make_shared<ListenerEntry>(node, std::move(named), 0));
}

void Events::post(std::string_view name, const std::any& data)
{
    const auto named = [](const ListenerEntry& entry) -> auto&
    {
        return std::get<ListenerEntry::Named>(entry.handlers);
    };
    for (const Entry& entry :
         inAskingOrder(namedListeners_, [&](const auto& entry) { return named(entry).name == name; }))
        notify(*entry, named(*entry).handler, data);
}

bool Events::isTyping() const
{
    return textListener_ && textListener_->isListening();
}

// Front to back, as a touch would ask them. A node with two touch listeners appears twice.
std::vector<Node*> Events::getTouchableNodes()
{
    std::vector<Node*> nodes;
    for (const Entry& entry : inAskingOrder(touchListeners_, hasArea))
        if (entry->hasNode)
            nodes.push_back(entry->node);
    return nodes;
}

void Events::queueTouch(TouchPhase phase, int finger, Vec2 location)
{
    if (phase == TouchPhase::Moved) {
        // A newer move takes the place of the finger's last one, and joins the other fingers' latest.
        for (auto input = queue_.rbegin(); input != queue_.rend(); ++input) {
            auto* report = std::get_if<TouchReport>(&*input);
            if (!report || std::ranges::count(report->fingers, finger, &FingerReport::finger) == 0)
                continue;
            // The finger's latest report is a start or an end, and a move must not slip in ahead
            // of it.
            if (report->phase != TouchPhase::Moved)
                break;
            std::ranges::find(report->fingers, finger, &FingerReport::finger)->location = location;
            return;
        }
        // With starts of fingers 1 and 2 queued and then a move of 1, a move of 2 joins that last
        // report, so both fingers arrive together.
        auto* last = queue_.empty() ? nullptr : std::get_if<TouchReport>(&queue_.back());
        if (last && last->phase == TouchPhase::Moved)
            return last->fingers.push_back({finger, location});
    }
    queue_.emplace_back(TouchReport{phase, {{finger, location}}});
}

void Events::queueKey(Key key)
{
    queue_.emplace_back(key);
}

void Events::queueText(std::string text)
{
    queue_.emplace_back(std::move(text));
}

void Events::deliverQueued()
{
    // The queue is emptied first, so input that a handler queues waits for the next call.
    for (const auto& input : std::exchange(queue_, {}))
        std::visit([this](const auto& what) { deliver(what); }, input);

    for (Entries* entries : {&touchListeners_, &multiTouchListeners_, &keyListeners_, &namedListeners_}) {
        // Dead handlers may hold nodes whose end touches these lists, so they die only after the sweep.
        const Entries unswept = *entries;
        std::erase_if(*entries, [](const Entry& entry) { return !entry->isAlive(); });
    }
}

void Events::deliver(const TouchReport& report)
{
    const TouchPhase phase = report.phase;
    std::vector<Touch> touches;
    for (const auto& [id, location] : report.fingers) {
        const auto finger = std::ranges::find(fingers_, id, &Touch::id);
        const bool isDown = finger != fingers_.end();
        // A start for a finger already down is dropped, and so is any other phase for one that is
        // not, such as the release that follows `cancelTouches`.
        if (phase == TouchPhase::Began && !isDown) {
            touches.push_back(fingers_.emplace_back(Touch{id, location, location, location}));
        } else if (phase != TouchPhase::Began && isDown) {
            finger->previous = std::exchange(finger->location, location);
            touches.push_back(*finger);
        }
    }

    // Blocking silences the handlers only. Fingers are still tracked above and forgotten below, so
    // the record stays true once blocking ends.
    if (!blocked_) {
        // A start needs a node with area, but later phases go by claim alone, so a node that
        // shrinks to nothing under the finger still hears the end.
        const Entries listeners = inAskingOrder(touchListeners_, [phase](const ListenerEntry& entry) {
            return phase == TouchPhase::Began ? hasArea(entry) : !entry.claimedFingers.empty();
        });
        std::vector<Touch> unswallowed;
        for (const Touch& touch : touches)
            if (!deliverOne(phase, touch, listeners))
                unswallowed.push_back(touch);

        // Sorted only now, so that changes made by the touch handlers above count. Each listener
        // gets all the unswallowed touches in one call.
        for (const Entry& entry : unswallowed.empty() ? Entries{} : inAskingOrder(multiTouchListeners_)) {
            const auto& handlers = std::get<MultiTouchHandlers>(entry->handlers);
            notify(*entry, phase == TouchPhase::Began ? handlers.began : laterHandler(handlers, phase), unswallowed);
        }
    }

    if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled)
        return;
    // This comes after delivery, which needs the claims. It goes through the full list and not
    // `listeners`, because a paused node's listener must lose its claim too, or it would still
    // hold one when the same finger id is used again.
    for (const Touch& touch : touches) {
        std::erase_if(fingers_, [&](const Touch& finger) { return finger.id == touch.id; });
        for (const Entry& entry : touchListeners_)
            entry->claimedFingers.erase(touch.id);
    }
}

// Offers one touch to the listeners and answers whether it was swallowed, which keeps it from the
// multi-touch listeners. A start stops at the first listener that accepts and swallows it; one
// that accepts without swallowing also claims the finger, but lets the search go on.
bool Events::deliverOne(TouchPhase phase, const Touch& touch, const Entries& listeners)
{
    for (const Entry& entry : listeners) {
        const auto& handlers = std::get<TouchHandlers>(entry->handlers);
        if (phase == TouchPhase::Began) {
            // `began` is called directly, as its answer is needed, so the checks and the hold of
            // `notify` are repeated here.
            const Ref<Node> held = entry->node.get();
            if (!entry->isListening() || !handlers.began || !handlers.began(touch))
                continue;
            entry->claimedFingers.insert(touch.id);
            if (handlers.swallows)
                return true;
        } else if (entry->claimedFingers.contains(touch.id)) {
            notify(*entry, laterHandler(handlers, phase), touch);
        }
    }
    // Everyone who claimed a finger hears all of it, even when their order has changed since.
    return std::ranges::any_of(listeners, [&](const Entry& entry) {
        return entry->claimedFingers.contains(touch.id) && std::get<TouchHandlers>(entry->handlers).swallows;
    });
}

void Events::deliver(Key key)
{
    if (blocked_)
        return;
    // With the keyboard open, Back only closes it, and no key listener hears that press.
    if (key == Key::Back && isTyping())
        return closeKeyboard();
    for (const Entry& entry : inAskingOrder(keyListeners_)) {
        // Found before the call, since the handler may move or end the node. A key offered to a
        // listener under the overlay goes no further, while others pass it on.
        const bool isTheHosts = std::get<0>(drawingOrder(entry->node));
        notify(*entry, std::get<ListenerEntry::KeyHandler>(entry->handlers), key);
        if (isTheHosts)
            return;
    }
}

void Events::deliver(const std::string& text)
{
    if (blocked_ || !isTyping())
        return;
    // Keeps the handlers alive if one of them closes the keyboard or opens another.
    const Entry entry = textListener_;
    const auto& handlers = std::get<TextHandlers>(entry->handlers);
    if (text == "\n")
        closeKeyboard();
    else if (text == "\b")
        notify(*entry, handlers.deleteBackward);
    else
        notify(*entry, handlers.insert, text);
}

void Events::closeKeyboard()
{
    // Taken out before `closed` runs, so that a nested call finds nothing left to close.
    const Entry entry = std::exchange(textListener_, nullptr);
    // A paused node still hears `closed`, but a listener that was already ended does not.
    if (!entry || !entry->isAlive())
        return;
    entry->removed = true;
    const Ref<Node> held = entry->node.get();
    if (const auto& closed = std::get<TextHandlers>(entry->handlers).closed)
        closed();
}

void Events::cancelTouches()
{
    // Dropped first, so no queued touch arrives after its finger was cancelled; waiting keys and
    // text go as well.
    queue_.clear();
    TouchReport report{TouchPhase::Cancelled};
    for (const Touch& finger : fingers_)
        report.fingers.push_back({finger.id, finger.location});
    // Also empties `fingers_`, even while blocked, which is why the report is built as a copy.
    deliver(report);
}

void Events::clear()
{
    // Whatever the old handlers hold must die while the new state is already whole.
    const Events old = std::exchange(*this, {});
}

Events& events()
{
    return immortal<Events>();
}

} // namespace mirel
