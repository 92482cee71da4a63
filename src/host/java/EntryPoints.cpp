// What Java calls, always on the one thread that runs the game. tests/host/java has both classes as Java declares them.

#include "engine/input/Events.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "flow/App.h"
#include "host/java/JavaHost.h"
#include "host/java/JavaText.h"

using namespace mirel;

namespace {

/// Null before the launch and after the close.
std::unique_ptr<Engine>& engine()
{
    return immortal<std::unique_ptr<Engine>>();
}

/// What went wrong, or "".
std::string launch(const EngineOptions& options)
{
    // A second launch leaves the running game alone. Java has to close it first.
    if (engine())
        return "The game is already running.";
    if (!Engine::hasAssets(options.assetFolder))
        return "The game's pictures and sounds are missing from " + options.assetFolder + ".";

    // The engine is stored before the application starts, and taken away again if that fails. A
    // failed launch therefore leaves the pointer null, the other entry points do nothing, and Java
    // may try again.
    std::string problem;
    engine() = Engine::open(options, problem);
    if (!engine())
        return problem;
    if (engine()->launch(createApplication()))
        return {};
    engine().reset();
    return "The game could not start.";
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    // The virtual machine calls this when it loads the library, so the host is in place before
    // Java can launch a game. It learns its machine first, because without one its calls do
    // nothing.
    auto& host = immortal<JavaHost>();
    host.setMachine(machine);
    QXUtils::setHost(&host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_qx_utils_QXUtils_cppcallback(JNIEnv* env, jclass, jint result, jstring text, jint type)
{
    // Needs no running engine, unlike the input calls below. A null text arrives as an empty
    // string.
    QXUtils::receiveAnswer(static_cast<AnswerType>(type), result, java::fromJava(env, text));
}

JNIEXPORT jstring Java_mirel_Game_launch(JNIEnv* env, jclass, jstring assets, jstring data, jint width, jint height,
                                         jboolean offScreen)
{
    const std::string problem = launch({.title = "Mirel",
                                        .frameSize = {width, height},
                                        .offScreen = offScreen != JNI_FALSE,
                                        .assetFolder = java::fromJava(env, assets),
                                        .dataFolder = java::fromJava(env, data)});
    // Null tells Java that the game has started; any text is the reason why it has not.
    return problem.empty() ? nullptr : java::toJava(env, problem);
}

JNIEXPORT jboolean Java_mirel_Game_frame(JNIEnv*, jclass)
{
    if (!engine())
        return JNI_FALSE;
    // A stopped game is neither advanced nor presented, but still answers true, so that Java goes
    // on calling.
    if (!director().isStopped()) {
        engine()->frame();
        engine()->getWindow().present();
    }
    // Asked after the frame, so a quit decided during it is reported by this same call. False also
    // means that there is no game.
    return director().isQuitting() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT void Java_mirel_Game_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y)
{
    // The range is checked before the number becomes a TouchPhase, and the engine before view() is
    // used to turn window coordinates into design coordinates.
    if (engine() && phase >= static_cast<jint>(TouchPhase::Began) && phase <= static_cast<jint>(TouchPhase::Cancelled))
        events().queueTouch(static_cast<TouchPhase>(phase), finger, view().toDesign({x, y}));
}

JNIEXPORT void Java_mirel_Game_key(JNIEnv*, jclass, jint code)
{
    // Java may send any code, but only Back and Menu get through; the rest are dropped.
    if (const auto key = static_cast<Key>(code); engine() && (key == Key::Back || key == Key::Menu))
        events().queueKey(key);
}

JNIEXPORT void Java_mirel_Game_text(JNIEnv* env, jclass, jstring text)
{
    if (engine())
        events().queueText(java::fromJava(env, text));
}

JNIEXPORT void Java_mirel_Game_enterBackground(JNIEnv*, jclass)
{
    if (engine())
        engine()->enterBackground();
}

JNIEXPORT void Java_mirel_Game_enterForeground(JNIEnv*, jclass)
{
    if (engine())
        engine()->enterForeground();
}

JNIEXPORT void Java_mirel_Game_close(JNIEnv*, jclass)
{
    // Harmless when nothing runs, and afterwards launch can be called again.
    engine().reset();
}

} // extern "C"
