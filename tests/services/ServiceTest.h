#pragma once

#include "engine/audio/Audio.h"
#include "framework/nodes/QXSprite.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace mirel {

class ServiceTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// A white sprite of 100 x 50 in the scene, with its pose saved.
    QXSprite* box(Vec2 position = {500.f, 300.f}, float scale = 1.f)
    {
        writePicture("box.png", 100, 50);
        QXSprite* sprite = add(QXSprite::create("box.png"));
        sprite->setPosition(position);
        sprite->setScale(scale);
        sprite->saveCurrentProperties();
        return sprite;
    }

    /// The files of the sounds that are playing, oldest first.
    static std::vector<std::string> playing()
    {
        std::vector<std::string> files;
        for (const int id : audio().getLiveIds())
            files.push_back(audio().getFile(id));
        return files;
    }
};

} // namespace mirel
