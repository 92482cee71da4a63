/*
 * Starts a Java machine in the test's own process and launches the game through the static methods
 * of mirel/Game, then checks the traffic both ways. Requests made in C++ are noted on the Java
 * side and read back as text with takeCalls; input, text and changes to the background enter
 * through Java and are heard by engine listeners. SetUp runs for each test, and JNI does not
 * support a second machine in one process, so each test needs a process of its own.
 */
#include "drive/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "engine/platform/Engine.h"
#include "engine/scene/View.h"
#include "framework/bridge/Device.h"
#include "framework/bridge/Host.h"
#include "framework/bridge/Messages.h"
#include "framework/bridge/Promotion.h"
#include "host/java/JavaText.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mirel {
namespace {

using testing::ElementsAre;

/// A real Java machine, which loads the library and launches the game in it.
class Java : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "The Java machine never frees what it takes.";
#endif
        // The options only point into these strings, so both arrays must live until the machine is
        // made. JNI_FALSE below makes an unknown option an error. The last two options turn on
        // extra checks of JNI use and run the code interpreted.
        std::string words[] = {"-Djava.class.path=" MIREL_JAVA_CLASSES, "-Djava.library.path=" MIREL_LIBRARY_FOLDER,
                               "-Xcheck:jni", "-Xint"};
        std::vector<JavaVMOption> options;
        for (std::string& word : words)
            options.push_back({word.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        // The clock is stepped before the launch, so game time moves only when a test advances it.
        clock::useStepped(0);
        // launch returns the error as text, or an empty string on success. A launch that failed
        // must not spoil the next one.
        ASSERT_THAT(launch("/nowhere"), testing::HasSubstr("missing"));
        ASSERT_EQ(launch(Engine::defaultAssetFolder()), "");
        frame();
        // Throws away the calls made while starting, so that a test reads only its own.
        takeCalls();
    }

    void TearDown() override
    {
        // googletest runs TearDown even after SetUp was skipped or failed, and then there may be
        // no machine to call.
        if (env)
            call("close", "()V");
    }

    // Calls a static Java method by class, name and signature; `caller` is the JNIEnv member that
    // fits the result type.
    template <class Result, class... Args>
    Result invoke(Result (JNIEnv::*caller)(jclass, jmethodID, ...), const char* className, const char* name,
                  const char* signature, Args... args)
    {
        jclass type = env->FindClass(className);
        // Runs as the deleter of the pointer below, after the result has been computed, so void
        // and non-void methods share one path. An exception left by the call is printed and fails
        // the test.
        const auto check = [this, type](void*) {
            env->DeleteLocalRef(type);
            if (env->ExceptionCheck()) {
                env->ExceptionDescribe();
                ADD_FAILURE();
            }
        };
        // A unique_ptr calls its deleter only when it holds something; `this` merely fills that
        // place and is not freed.
        const std::unique_ptr<void, decltype(check)> afterwards(this, check);
        return (env->*caller)(type, env->GetStaticMethodID(type, name, signature), args...);
    }

    template <class... Args> void call(const char* name, const char* signature, Args... args)
    {
        invoke(&JNIEnv::CallStaticVoidMethod, "mirel/Game", name, signature, args...);
    }

    // The arguments are those of invoke after the caller: class, method, signature, then the
    // method's own.
    template <class... Args> std::string textFrom(Args... args)
    {
        return java::fromJava(env, static_cast<jstring>(invoke(&JNIEnv::CallStaticObjectMethod, args...)));
    }

    std::string launch(const std::string& assets)
    {
        return textFrom("mirel/Game", "launch", "(Ljava/lang/String;Ljava/lang/String;IIZ)Ljava/lang/String;",
                        java::toJava(env, assets), java::toJava(env, data.path().string()), 400, 200, JNI_TRUE);
    }

    bool frame()
    {
        return invoke(&JNIEnv::CallStaticBooleanMethod, "mirel/Game", "frame", "()Z");
    }
    std::string takeCalls()
    {
        return textFrom("qx/utils/QXUtils", "takeCalls", "()Ljava/lang/String;");
    }

    JNIEnv* env = nullptr;
    TemporaryFolder data;
    std::vector<std::string> heard;
};

TEST_F(Java, ExchangesRequestsAnswersAndEventsInTrueUtf8)
{
    const Listener opened =
        events().on("opened", [&](const std::any& text) { heard.push_back(std::any_cast<std::string>(text)); });

    QXUtils::openURL("羊😀");
    EXPECT_EQ(QXUtils::getLocalizedString("é"), "é🦄");
    QXUtils::showMessageYesNo(
        "猫😀", 7, [&](int result, const std::string& text) { heard.push_back(fmt::format("{} {}", result, text)); });
    // Java notes characters as UTF-16, so 😀 appears as the pair D83D DE00. JNI's own string form
    // would write that pair as six bytes where UTF-8 has four, which is why such characters are in
    // the test.
    EXPECT_EQ(takeCalls(), R"(1 \u7F8A\uD83D\uDE00; 114 \u00E9; 3 \u732B\uD83D\uDE00)");
    // The event from openURL is heard at once, whereas the answer to the message box arrives only
    // with the next frame.
    EXPECT_THAT(heard, ElementsAre("羊😀"));
    frame();
    EXPECT_THAT(heard, ElementsAre("羊😀", "7 猫😀"));

    // Whatever goes wrong in Java, the caller gets an empty text and no exception stays pending,
    // since JNI permits hardly any calls while one is.
    QXUtils::openURL("throw");
    EXPECT_EQ(QXUtils::getLocalizedString("throw"), "");
    EXPECT_EQ(QXUtils::getLocalizedString(""), "");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(Java, HearsWhenTheTitleReplacesTheSplash)
{
    const auto callsDuring = [this](int tenths) {
        for (int tenth = 0; tenth < tenths; ++tenth) {
            clock::advance(0.1);
            frame();
        }
        // The text put in front lets even the first call match "; 14 ", and keeps a call numbered
        // 114 from matching.
        return "; " + takeCalls();
    };
    // Nothing is heard in the first 2.8 seconds. The call comes between there and 3.4, together
    // with the change from scene 0 to 11.
    EXPECT_THAT(callsDuring(28), testing::Not(testing::HasSubstr("; 14 ")));
    EXPECT_EQ(game::sceneNumber(), 0);
    EXPECT_THAT(callsDuring(6), testing::HasSubstr("; 14 "));
    EXPECT_EQ(game::sceneNumber(), 11);
}

TEST_F(Java, DrivesTheGame)
{
    Vec2 touched;
    const Listener touches = events().onTouches(nullptr, {.ended = [&](auto all) { touched = all[0].location; }});
    const Listener keys = events().onKey(nullptr, [&](Key key) { heard.push_back(key == Key::Menu ? "menu" : "?"); });
    const Listener typing = events().onText(nullptr, {.insert = [&](auto text) { heard.emplace_back(text); }});
    const Listener waking = events().on(kForegroundEvent, [&](const std::any&) { heard.emplace_back("back"); });

    // C passes a float as a double through variable arguments, so plain double literals suit the F
    // parameters.
    call("touch", "(IIFF)V", 0, 0, 0., 0.);
    call("touch", "(IIFF)V", 2, 0, 200., 0.);
    call("key", "(I)V", 18);
    call("text", "(Ljava/lang/String;)V", java::toJava(env, "羊"));
    EXPECT_TRUE(frame());
    call("enterBackground", "()V");
    call("enterForeground", "()V");

    // Java's point 200,0 is the middle of the top edge of a view 400 wide. The game's y grows
    // upwards, so it arrives as maxY.
    EXPECT_NEAR(touched.x, view().getVisibleRect().midX(), 0.1);
    EXPECT_NEAR(touched.y, view().getVisibleRect().maxY(), 0.1);
    EXPECT_THAT(heard, ElementsAre("menu", "羊", "back"));
    QXUtils::receiveAnswer(AnswerType::Quit);
    EXPECT_FALSE(frame());
}

} // namespace
} // namespace mirel
