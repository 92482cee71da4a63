#pragma once

#include "activities/wings/Handover.h"
#include "components/menus/ScrollLayer.h"
#include "journeys/Lists.h"
#include "journeys/Steps.h"
#include "support/GameTest.h"

namespace mirel {

/// What the tests of the two wing scenes share. The kitty is the visiting pet.
class WingsTest : public GameTest {
protected:
    WingsTest()
    {
        save().setSavePetsIndex(3);
        // The first photo of all would be a lesson.
        settings().setBool("IsUseCarmer", false);
    }

    template <class T = Node> static T& part(std::string_view name)
    {
        return *running().getSceneJson()->getSubNode<T>(name);
    }
    static int litStars() { return running().getStarBar()->getStarCount(); }

    /// Waits until a menu is in and at rest.
    void awaitMenu()
    {
        wait(6.f);
        Player::expect(Player::find<ScrollLayer>(), "a menu");
    }
    static ItemIcon* item(int number) { return Player::find<ScrollLayer>()->getItemIconFramCache(number); }
    void tapItem(int number)
    {
        player().tap(item(number));
        wait(0.7f);
    }
    /// Leaves the finger down.
    void pullItem(int number, Vec2 to) { steps::pullOut(player(), item(number), to); }

    /// Takes a photo, expects these nodes to stay out of it, and closes the panel.
    void takePhoto(std::initializer_list<std::string_view> hidden)
    {
        player().tap("button_camera");
        wait(2.f);
        ASSERT_TRUE(running().isSnapshotOpen());
        for (const std::string_view name : hidden)
            EXPECT_TRUE(Player::findAll([name](Node& node) { return node.getName() == name; }).empty()) << name;
        player().tap("snapshot_close");
        wait(1.f);
        ASSERT_FALSE(running().isSnapshotOpen());
    }
};

} // namespace mirel
