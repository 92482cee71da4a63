#pragma once

#include "engine/core/Missing.h"
#include "flow/hub/Hub.h"
#include "journeys/Steps.h"
#include "support/GameTest.h"

namespace mirel {

/// A player who has been here before: no Quilla, no survey, and today's gift already opened.
class HubTest : public GameTest {
protected:
    HubTest()
    {
        settings().setBool("isFirstInstalledGamed", false);
        settings().setBool("playerSurveyAge", true);
        save().setDailybonusDate("20260314");
    }
    ~HubTest() override { EXPECT_EQ(missing::list().size(), 0U) << testing::PrintToString(missing::list()); }

    P010& enterHub() { return goTo<P010>(GameNumber::Hub); }
    P010& enterLiveHub()
    {
        enterHub();
        steps::reachHub(player());
        return hub();
    }
    /// The next hub is entered as if from an activity, by way of a pet that wishes for `wish`.
    static void comeBackTo(std::string_view pet, GameNumber wish)
    {
        save().setIsFirstRunGame(false);
        for (int index = 0; index < GameSaveData::kPetCount; ++index) {
            if (GameSaveData::getSavePetsName(index) == pet)
                save().setSavePetsIndex(index);
        }
        save().setSavePetsGameNo(toInt(wish));
    }

    static P010& hub() { return running<P010>(); }
    template <class T = Node> static T* onMap(std::string_view name)
    {
        return hub().getSceneJson()->getSubNode<T>(name);
    }
    static float mapY() { return hub().getSceneJson()->getPositionY(); }

    /// Gives a dialog or a menu the time to answer.
    void tapAndWait(const Target& target, float seconds = 1.2f)
    {
        player().tap(target);
        wait(seconds);
    }
};

} // namespace mirel
