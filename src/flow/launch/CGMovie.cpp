/*
 * Puts up a black scene and has the host play a movie over it, then moves to the dress-up room
 * when the host calls back. Playback starts only when the entering transition has finished. A skip
 * button is drawn by the host, not by the scene, so the code hands over the picture's path and the
 * rectangle for it.
 */
#include "flow/launch/CGMovie.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "flow/Loading.h"
#include "flow/Stage.h"
#include "framework/bridge/Media.h"
#include "framework/bridge/Startup.h"
#include "services/Common.h"

namespace mirel {
namespace {

constexpr std::string_view kMovie = "movie/cg.mp4";
constexpr std::string_view kSkipPicture = "button/next.png";
constexpr float kSkipMargin = 20.f;

} // namespace

Scene* CGMovie::createScene()
{
    return stage::sceneOf(make<CGMovie>());
}

bool CGMovie::init()
{
    addChild(ColorLayer::create(withAlpha(kBlack)));
    return Layer::init();
}

void CGMovie::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie()
{
    std::string skipPicture;
    Rect skipArea;
    // The sprite is made only to learn the picture's size. On the first run it stays null, so the
    // host gets an empty path and an empty area.
    if (const Sprite* button = QXUtils::isFirstRunAfterInstall() ? nullptr : Sprite::create(kSkipPicture)) {
        const Size size = button->getContentSize();
        skipPicture = files::fullPath(kSkipPicture);
        // With a visible width of 1000 and a button 100 wide, x is 1000 - 100 - 20 = 880 and y is
        // 20.
        skipArea = {Vec2{Common::getVisibleSize().width - size.width - kSkipMargin, kSkipMargin}, size};
    }
    QXUtils::playVideo(
        files::fullPath(kMovie), [](int, const std::string&) { gotoNextScene(); }, skipPicture, skipArea);
}

void CGMovie::gotoNextScene()
{
    Loading::gotoScene(GameNumber::DressUp);
}

} // namespace mirel
