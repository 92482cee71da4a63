// Any callback may take the scene apart. Here all of them do, at random, under three fingers.
#include "NodeTest.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/bridge/QXUtilsTimer.h"

namespace mirel {
namespace {

/// Calls back as it enters and leaves the scene.
class Watched final : public QXLayer {
public:
    explicit Watched(Callback onChange) : onChange_(std::move(onChange)) {}

    void onEnter() override
    {
        QXLayer::onEnter();
        onChange_();
    }
    void onExit() override
    {
        QXLayer::onExit();
        onChange_();
    }

private:
    Callback onChange_;
};

// The deeds and the callbacks they set off share two things: the list of nodes and the count of
// meddles left in this frame. The list holds weak references, so a node that a deed destroys turns
// null there, and the test itself keeps nothing alive that the leak count at the end would find.
class MeddlingTest : public NodeTest {
protected:
    static constexpr int kFingers = 3;

    // The limit of 12 counts dead entries too, until a frame's end erases them. The node is listed
    // before it is added to its parent, because addChild can call onEnter, and the meddling there
    // may already pick the new node.
    void addNode(Node* parent)
    {
        if (nodes_.size() >= kMostNodes)
            return;
        const auto meddles = [this](auto&&...) { meddle(); };
        const auto allows = [this](Node*, QXTouchEvent*) {
            meddle();
            return rng::below(8) > 0;
        };
        QXLayer* node = make<Watched>([this] { meddle(false); });
        node->setCustomizeTouchRect({anywhere() - 250.f, Size{500, 500}}, false);
        node->setOnTouchAble(allows);
        node->setOnWillMoveTo(allows);
        node->setOnClick(meddles);
        node->setOnMoveEnded(meddles);
        node->setOnTouchEnded(meddles);
        node->setOnTouchCancelled(meddles);
        node->setZoomAble(rng::below(3) == 0);
        node->setTouchSwallowsTouches(rng::below(2) == 0);
        node->setTouchOneNodeOnce(rng::below(4) > 0);
        nodes_.emplace_back(node);
        parent->addChild(node, rng::below(3) - 1);
    }

    /// A node that is on its way into or out of a parent cannot be given another.
    void meddle(bool mayReparent = true)
    {
        // A deed can set off callbacks that meddle again, inside this very call. The count goes
        // down before the deed runs, so such nesting ends after six deeds at the latest.
        if (meddlesLeft_ <= 0 || rng::below(2) == 0)
            return;
        --meddlesLeft_;
        // These two references keep both nodes alive through the deed, even if it takes them out
        // of the tree.
        const Ref<QXLayer> node = anyNode();
        const Ref<Node> other = anyNode();
        if (!node || !other)
            return addNode(scene());

        const auto again = [this](auto&&...) { meddle(); };
        const std::vector<Touch>& touches = events().getActiveTouches();
        // The touch is copied, since a deed may change the list that it comes from.
        const Touch touch = touches.empty() ? Touch{} : touches[rng::below(static_cast<int>(touches.size()))];
        // The deeds run before this call returns, so they may capture locals by reference. The
        // callback given to actions and timers outlives the call and therefore captures only the
        // test. Where a deed links two nodes, isWithin keeps a node from becoming a child or
        // follower of itself or of its own descendant.
        const std::function<void()> deeds[] = {
            [&] { addNode(node); },
            [&] { addNode(scene()); },
            [&] { node->removeFromParent(rng::below(2) == 0); },
            [&] { (isWithin(other, node) ? scene() : other.get())->addChild(mayReparent ? node.get() : nullptr); },
            [&] { node->setLocalZOrder(rng::below(3) - 1); },
            [&] { node->runAction(forever(sequence(delay(0.05f), call(again), call(again))), kTag); },
            [&] { node->runAction(eased(Ease::BackOut, together(after(0.1f, again), repeat(call(again), 2))), kTag); },
            [&] { node->runAction(node->getActionByTag(kTag)); },
            [&] { node->stopAllActions(); },
            [&] { node->schedule("meddle", 0.03f, again); },
            [&] { node->unscheduleAll(); },
            [&] { node->followNode(isWithin(other, node) ? nullptr : other.get()); },
            [&] { node->isTouching() ? node->endThisTouch(touch) : node->setEnabled(true); },
            [&] { node->cancelThisTouch(); },
            [&] { events().post(QXBase::kEndTouchesEvent); },
            [&] {
                rng::below(20) == 0 ? director().replaceScene({Scene::create(), 0.1f * rng::below(2)}) : void();
            },
        };
        deeds[rng::below(std::size(deeds))]();
    }

    void playFrame()
    {
        meddlesLeft_ = 6;
        meddle();
        const int finger = rng::below(kFingers);
        const TouchPhase phase = rng::below(2) == 0 ? TouchPhase::Moved : TouchPhase{rng::below(4)};
        events().queueTouch(phase, finger, anywhere());
        step();
        std::erase(nodes_, nullptr);
    }

    // With no meddles left the callbacks change nothing more, and the wait outlasts the 0.1
    // seconds that a scene change or a delayed call can take.
    void liftAllFingers()
    {
        meddlesLeft_ = 0;
        for (int finger = 0; finger < kFingers; ++finger)
            events().queueTouch(TouchPhase::Ended, finger, {});
        wait(0.25f);
        std::erase(nodes_, nullptr);
    }

    void expectAllAtRest()
    {
        ASSERT_EQ(QXBase::globalMovingTouchId, QXBase::kNoTouch);
        for (QXLayer* node : nodes_) {
            ASSERT_FALSE(node->isTouching());
            // A node must be running exactly when its chain of parents leads to the current scene.
            ASSERT_EQ(node->isRunning(), isWithin(node, scene()));
            for (const Node* child : node->getChildren())
                ASSERT_EQ(child->getParent(), node);
        }
        for (const Node* child : scene()->getChildren())
            ASSERT_EQ(child->getParent(), scene());
    }

private:
    static constexpr std::size_t kMostNodes = 12;
    static constexpr int kTag = 1;

    static Vec2 anywhere() { return {rng::between(0.f, 800.f), rng::between(0.f, 600.f)}; }
    // Climbs from the node to its parents. A node lies within itself, and null lies within
    // nothing.
    static bool isWithin(const Node* node, const Node* root)
    {
        return node && (node == root || isWithin(node->getParent(), root));
    }
    QXLayer* anyNode() const
    {
        return nodes_.empty() ? nullptr : nodes_[rng::below(static_cast<int>(nodes_.size()))].get();
    }

    std::vector<Weak<QXLayer>> nodes_;
    int meddlesLeft_ = 0;
};

TEST_F(MeddlingTest, LeavesTheTreeWholeNoFingerHeldAndNothingLeaked)
{
    // These two are made on first use, and stay.
    director().getOverlay();
    QXUtilsTimer::instance();
    step();
    // The count includes the scene of this moment, so the end puts an empty scene in its place
    // before comparing.
    const int objects = Object::liveCount();

    for (int round = 0; round < 500; ++round) {
        for (int frame = 0; frame < 20; ++frame)
            playFrame();
        liftAllFingers();
        ASSERT_NO_FATAL_FAILURE(expectAllAtRest()) << "in round " << round;
    }

    director().replaceScene(Scene::create());
    step(2);
    EXPECT_EQ(Object::liveCount(), objects);
}

} // namespace
} // namespace mirel
