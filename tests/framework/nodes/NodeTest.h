#pragma once

#include "framework/nodes/QXLayer.h"
#include "framework/nodes/QXSprite.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <utility>

namespace mirel {

/// A small screen, "box.png" (white, 100 by 100), and a log for callbacks to write in.
class NodeTest : public EngineTest {
protected:
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};
    static constexpr Rgba kBlue{0, 0, 255, 255};
    static constexpr Rgba kEmpty{0, 0, 0, 255};

    NodeTest() : EngineTest({800, 600}) { writePicture("box.png", 100, 100); }

    static QXSprite* box(Vec2 position = {}, Node* parent = nullptr, Rgb color = kWhite)
    {
        QXSprite* sprite = QXSprite::create("box.png");
        sprite->setPosition(position);
        sprite->setColor(color);
        if (parent)
            parent->addChild(sprite);
        return sprite;
    }

    /// A callback of any kind that writes the word down.
    auto note(std::string word)
    {
        return [this, word](auto&&...) { log_ += log_.empty() ? word : " " + word; };
    }
    /// The words since the last asking.
    std::string heard() { return std::exchange(log_, {}); }

private:
    std::string log_;
};

} // namespace mirel
