#pragma once

#include "components/model/Model.h"
#include "engine/core/Missing.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/View.h"
#include "services/Common.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {

/// The game's screen at 4:3 with the baked assets, of which none may be missed.
class CastTest : public EngineTest {
protected:
    CastTest() : EngineTest({1024, 768})
    {
        view().setDesignSize({1663, 768});
        scene()->setContentSize(view().getDesignSize());
    }
    void TearDown() override { EXPECT_THAT(missing::list(), testing::IsEmpty()); }

    static bool isHeard(std::string_view key) { return Common::sound.isPlaying(key); }

    /// The first node of that name on the screen, or null.
    Node* findShown(std::string_view name, Node* under = nullptr)
    {
        for (Node* child : (under ? under : scene())->getChildren()) {
            if (!child->isVisible())
                continue;
            if (Node* found = child->getName() == name ? child : findShown(name, child))
                return found;
        }
        return nullptr;
    }

    void tapOn(std::string_view name)
    {
        const Node* node = findShown(name);
        ASSERT_TRUE(node) << name;
        tap(node->getWorldBoundingBox().center());
    }

    /// Fills the screen with something that counts the taps that reach it.
    void addFloor()
    {
        add(QXLayer::create(), -1)->setOnClick([this](Node*, QXTouchEvent*) { ++floorTaps; });
    }

    int floorTaps = 0;
};

} // namespace mirel
