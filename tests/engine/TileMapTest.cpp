/*
 * Loads small tile maps written as text and checks the drawn pixels, then feeds in damaged ones.
 * mapWith() wraps the layer data in a map of two by two cells, and load() writes it to one fixed
 * path and replaces whatever the scene held.
 */
#include "engine/scene/TileMap.h"
#include "support/Mutations.h"
#include "support/PuppetTest.h"

namespace mirel {
namespace {

/// The puppet's page serves as two tiles of 30 pixels: red then green, and green then blue.
class TileMapTest : public PuppetTest {
protected:
    static std::string mapWith(const std::string& data)
    {
        return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="30" tileheight="20">
            <tileset firstgid="1" tilewidth="30" tileheight="20"><image source="puppet.png"/></tileset>
            <layer>)" +
               data + "</layer></map>";
    }

    TileMap* load(const std::string& text)
    {
        writeAsset("toy/map.tmx", text);
        scene()->removeAllChildren();
        return add(TileMap::create("toy/map.tmx"));
    }
};

TEST_F(TileMapTest, DrawsItsTilesInEveryEncoding)
{
    // The last tile is the first one, mirrored.
    for (const char* data : {R"(<data encoding="csv">1,2,0,2147483649</data>)",
                             R"(<data encoding="base64"> AQAAAAIAAAAAAAAAAQAAgA== </data>)",
                             R"(<data><tile gid="1"/><tile gid="2"/><tile/><tile gid="2147483649"/></data>)"}) {
        const TileMap* map = load(mapWith(data));
        ASSERT_TRUE(map) << data;
        EXPECT_EQ(map->getContentSize(), Size(60, 40));
        EXPECT_EQ(pixelAt({5, 30}), kRed);
        EXPECT_EQ(pixelAt({55, 30}), kBlue);
        EXPECT_EQ(pixelAt({5, 10}), kBackdrop);
        // 2147483649 is tile 1 with the top bit set, which means a horizontal flip, so green is
        // now on the left and red on the right.
        EXPECT_EQ(pixelAt({35, 10}), kGreen);
        EXPECT_EQ(pixelAt({55, 10}), kRed);
    }
}

TEST_F(TileMapTest, DamagedMapsAreRefusedOrHarmless)
{
    EXPECT_FALSE(load(mapWith(R"(<data encoding="csv">1,2,1</data>)")));
    // Ids 3 and 99999 lie beyond the two tiles of the set, so two of the four cells remain. A list
    // that is too short, as above, refuses the whole map.
    EXPECT_EQ(load(mapWith(R"(<data encoding="csv">1,3,99999,2</data>)"))->getTileCount(), 2);
    for (const std::string& text : mutationsOf(mapWith(R"(<data encoding="csv">1,2,0,1</data>)"), 200)) {
        // The result is not checked, as a mutated map may load or be refused; loading and drawing
        // a frame just have to get through.
        load(text);
        step();
    }
}

} // namespace
} // namespace mirel
