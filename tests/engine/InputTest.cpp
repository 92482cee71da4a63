/*
 * Sends touches, keys, typed text and named events through the dispatcher and compares who hears
 * of them, and in what order. listen() registers a touch listener that appends to the shared log
 * and stores the returned Listener, since dropping it ends the registration. The tests match the
 * whole log, so a call too many fails like a missing one.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// Logs `name` at each new touch, and "name moved" or "name ended" for those that it claims.
    void listen(const std::string& name, Node* node, int priority = 0, bool swallows = false)
    {
        // Captures by value, as the callbacks run after listen() has returned. Only the pointer of
        // what is copied, so it must be a literal.
        const auto logs = [this, name](const char* what) {
            return [=, this](const Touch&) { log.push_back(name + what); };
        };
        const auto began = [=, this](const Touch&) {
            log.push_back(name);
            return swallows;
        };
        listeners.push_back(
            events().onTouch(node, {began, logs(" moved"), logs(" ended"), logs(" cancelled"), swallows}, priority));
    }

    std::vector<std::string> log;
    std::vector<Listener> listeners;
};

TEST_F(InputTest, ListenersAreAskedByPriorityThenFromTheTopOfThePicture)
{
    Node* parent = add(Node::create());
    const auto child = [&](int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    };
    listen("late", nullptr, 1);
    listen("parent", parent);
    listen("behind", child(-1));
    listen("front", child(5));
    listen("middle", child(0));
    listen("early", child(-9), -1);
    Node* lifted = child(-5);
    lifted->setGlobalZOrder(1.f);
    listen("lifted", lifted);
    Node* flat = child(9);
    flat->setScaleX(0.f);
    listen("flat", flat);
    listen("outside", Node::create());

    // Priority -1 goes first and 1 last. Between them global z decides, then local z 5 and 0, then
    // the parent, which is drawn over its child at -1. A node scaled to no width and one outside
    // the scene hear nothing.
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("early", "lifted", "front", "middle", "parent", "behind", "late"));
}

TEST_F(InputTest, ASwallowedFingerGoesNoFurtherAndMovesOnceAFrame)
{
    listen("below", add(Node::create()));
    listen("above", add(Node::create()), 0, true);
    const Listener all = events().onTouches(nullptr, {.began = [this](auto) { log.emplace_back("all"); }});

    down({1, 1});
    // Three moves before one step are merged into one: the delta is 4 - 1 = 3 and the log gains a
    // single entry.
    for (const float x : {2.f, 3.f, 4.f})
        events().queueTouch(TouchPhase::Moved, 0, {x, 1});
    step();
    EXPECT_AT(events().getActiveTouches().at(0).delta(), 3, 0);
    engine().enterBackground();
    engine().enterForeground();
    EXPECT_THAT(log, ElementsAre("above", "above moved", "above cancelled"));

    listeners.pop_back();
    log.clear();
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("below", "all"));
}

TEST_F(InputTest, ACallbackMayRemoveNodesAndListeners)
{
    listen("removed", add(Node::create()));
    const Weak<Node> top = add(Node::create());
    // Drops its own node and registration while it runs, so the dispatcher must keep the callback
    // alive until it returns. Neither the removed listener nor the one added here may hear this
    // touch.
    listeners.push_back(events().onTouch(top, {.began = [&](const Touch&) {
                                             top->removeFromParent();
                                             listeners.clear();
                                             listen("added", nullptr);
                                             return true;
                                         }}));
    tap({1, 1});
    EXPECT_FALSE(top);
    EXPECT_TRUE(log.empty());
    tap({1, 1});
    EXPECT_THAT(log, ElementsAre("added"));
}

TEST_F(InputTest, TheKeyboardTakesTheBackKeyAndNamedEventsCarryTheirData)
{
    const Listener keys = events().onKey(scene(), [&](Key) { log.emplace_back("key"); });
    const Listener text = events().onText(scene(), {.insert = [&](std::string_view typed) { log.emplace_back(typed); },
                                                    .closed = [&] { log.emplace_back("closed"); }});
    const Listener named =
        events().on("news", [&](const std::any& data) { log.push_back(any_cast<std::string>(data)); });
    type("12");
    // The first Back closes the keyboard, so "3" reaches nobody and the second Back arrives as a
    // key.
    press(Key::Back);
    type("3");
    press(Key::Back);
    events().post("other");
    // any_cast needs the exact type: a bare literal would be stored as const char* and the cast
    // would throw.
    events().post("news", std::string("hello"));
    EXPECT_THAT(log, ElementsAre("12", "closed", "key", "hello"));
}

} // namespace
} // namespace mirel
