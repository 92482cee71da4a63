/*
 * Checks the helpers that many screens lean on: game names and numbers, the registry of loaders,
 * the visible area, requests to the host, and the throttle on taps.
 */
#include "services/Common.h"

#include "ServiceTest.h"
#include "engine/core/Clock.h"
#include "engine/scene/View.h"
#include "services/PLoader.h"
#include "services/util/Pacing.h"
#include "support/RecordingHost.h"

namespace mirel {
namespace {

using CommonServices = ServiceTest;

TEST(GameNumbers, NamesAndNumbersLeadToEachOther)
{
    // The round trip can hold only if no two numbers share a name, including numbers whose name is
    // just the padded number, such as 21.
    for (int number = 0; number <= 123; ++number)
        EXPECT_EQ(Common::getGameNumber(Common::getGameName(GameNumber{number})), GameNumber{number});
    EXPECT_EQ(Common::getGameName(GameNumber{12}), "P006wings2");
    EXPECT_EQ(Common::getGameName(GameNumber{21}), "P021");
    EXPECT_EQ(Common::getGameNumber("p004cake3"), GameNumber::Cake);
    EXPECT_EQ(Common::getGameNumber(""), GameNumber{0});
}

TEST(GameNumbers, TheFirstLoaderOfANumberWins)
{
    constexpr GameNumber kUnused{77};
    EXPECT_EQ(PLoader::getLoader(kUnused), nullptr);
    const PLoader first{kUnused, nullptr};
    {
        // The second loader dies before the first, which shows that its end does not take the
        // first one's registration with it.
        const PLoader second{kUnused, nullptr};
        EXPECT_EQ(PLoader::getLoader(kUnused), &first);
    }
    EXPECT_EQ(PLoader::getLoader(kUnused), &first);
}

TEST_F(CommonServices, OnlyScreensThatShowTheWholeLongSideLoseTheCutOut)
{
    // The first screen loses about 90 at both ends and 43 at the bottom; upright, it loses 71 at
    // the bottom and 90 at the top. The last two keep their full size.
    const std::pair<Size, Rect> cases[] = {{{1662, 768}, {90.113f, 43.008f, 1481.773f, 724.992f}},
                                           {{768, 1662}, {0, 70.998f, 768, 1500.888f}},
                                           {{1660, 700}, {0, 0, 1660, 700}},
                                           {{1665, 700}, {0, 0, 1665, 700}}};
    for (const auto& [screen, safe] : cases) {
        // Frame and design size are set alike, so that one design unit is one pixel.
        view().setFrameSize(screen);
        view().setDesignSize(screen);
        EXPECT_AT(Common::getVisibleOrigin(), safe.x, safe.y);
        EXPECT_AT(Common::getVisibleSize().toVec2(), safe.width, safe.height);
    }
}

TEST_F(CommonServices, TheHostIsAskedForARatingOnceAndForASecondIdOnlyIfNeeded)
{
    RecordingHost host;
    Common::showFirstTimeRate();
    EXPECT_FALSE(host.calls.empty());
    restartEngine();
    // Forgets the calls from before the restart, so the check proves that the first request was
    // remembered on disk.
    host.calls.clear();
    Common::showFirstTimeRate();
    EXPECT_TRUE(host.calls.empty());

    host.answers[HostAction::FallbackDeviceId] = "second";
    EXPECT_EQ(Common::getUniqueDeviceIdentifier(), "second");
    host.answers[HostAction::DeviceId] = "first";
    EXPECT_EQ(Common::getUniqueDeviceIdentifier(), "first");
}

TEST_F(CommonServices, AThrottleCountsFromItsLastPassAndForgivesAClockSetBack)
{
    const std::int64_t start = clock::nowMs();
    // Times count from `start`, not from the previous call. With an interval of 500, exactly 500
    // is still refused and 501 passes; 502 is then only 1 after the last pass. Refused calls do
    // not push the limit back.
    const std::pair<std::int64_t, bool> calls[] = {{0, true},   {300, false}, {500, false},
                                                   {501, true}, {502, false}, {-100'000'000'000, true}};
    for (const auto& [ms, passes] : calls) {
        clock::setWallMs(start + ms);
        EXPECT_EQ(JTUtils::canClick("tap", 500), passes) << ms;
    }
    EXPECT_TRUE(JTUtils::canClick("another", 500));
}

} // namespace
} // namespace mirel
