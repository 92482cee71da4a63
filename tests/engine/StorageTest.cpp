/*
 * Checks that saved files and settings survive damage, a full disk, a second user of the store and
 * sudden death. Each test works in a temporary folder and opens the shared settings on a database
 * there, reopening it to see what really reached the disk. Whatever the engine logs is collected,
 * so tests can also demand that a problem is mentioned exactly once or not at all.
 */
#include "drive/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

namespace mirel {
namespace {

using testing::ElementsAre;

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string noise(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

/// No file can take another byte while this lives.
class FullDisk {
public:
    FullDisk()
    {
        // By default a write beyond the limit raises a signal that ends the process. Ignored, it
        // makes the write fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops. Keeping the hard one lets the destructor raise it again
        // without privileges.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class Storage : public testing::Test {
protected:
    Storage()
    {
        clock::useStepped(0);
        files::setWritableFolder(folder.path().string());
        // The sink captures this fixture, so the destructor has to remove it before log is gone.
        // Settings close first, while the sink still works.
        setLogSink([this](LogLevel, std::string_view, std::string_view text) { log.emplace_back(text); });
    }
    ~Storage() override
    {
        settings().close();
        setLogSink({});
    }

    bool reopen() { return settings().open(store); }

    TemporaryFolder folder;
    // Built from folder, which must stay declared above it.
    std::string store = folder.path() / "settings.db";
    std::vector<std::string> log;
};

TEST_F(Storage, FindsAssetsAlongTheSearchPathsAndNotesOnlyRealMisses)
{
    files::makeFolder("assets/zh-cn");
    files::write("assets/both", "plain");
    files::write("assets/zh-cn/both", "chinese");
    files::write("assets/one", "one");
    files::setAssetFolder((folder.path() / "assets").string());
    EXPECT_EQ(files::read("both"), "plain");
    // The added path is searched before the asset folder itself, which still serves files the new
    // path lacks, such as "one".
    files::addSearchPath("zh-cn", true);
    EXPECT_EQ(files::read("both"), "chinese");
    EXPECT_EQ(files::read("one"), "one");

    EXPECT_FALSE(files::exists("probed"));
    EXPECT_FALSE(files::read(files::writableFolder() + "never saved"));
    EXPECT_FALSE(files::read("wanted"));
    // Asking whether a file exists and reading by full path in the writable folder are ordinary
    // questions. Only the failed read of an asset is noted.
    EXPECT_THAT(missing::list(), ElementsAre("file wanted"));
}

TEST_F(Storage, RefusesWhatIsNoModestFile)
{
    files::write("five", "12345");
    mkfifo((folder.path() / "pipe").c_str(), 0600);
    // The limit is inclusive: five bytes pass with 5 and are refused with 4.
    EXPECT_TRUE(files::read(files::writableFolder() + "five", 5));
    EXPECT_FALSE(files::read(files::writableFolder() + "five", 4));
    // Opening a pipe that has no writer would normally block for good, so it has to be refused
    // without waiting. The device below would never end.
    EXPECT_FALSE(files::read(files::writableFolder() + "pipe"));
    EXPECT_FALSE(files::read(files::writableFolder()));
    EXPECT_FALSE(files::read("/dev/zero"));
    EXPECT_FALSE(files::setWritableFolder(files::writableFolder() + "five/below"));
}

TEST_F(Storage, SettingsComeBackInTheirKinds)
{
    ASSERT_TRUE(reopen());
    // The length is given because a plain literal would stop at the zero byte: 4 + 1 + 6 + 1 + 1 =
    // 13 bytes.
    const std::string odd("it's 小羊\0!", 13);
    settings().setBool("flag", true);
    settings().setInt64("huge", 1LL << 60);
    settings().setDouble("real", -1e300);
    settings().setString("odd", odd);
    settings().setString("digits", "007");
    settings().setString("empty", "");
    settings().setInt("gone", 1);
    settings().commit();
    // Nothing commits this removal explicitly, so reopening must save what is pending.
    settings().remove("gone");
    ASSERT_TRUE(reopen());

    EXPECT_TRUE(settings().getBool("flag"));
    EXPECT_EQ(settings().getInt64("huge"), 1LL << 60);
    // Values outside the range of int are clamped to its nearest end rather than wrapped.
    EXPECT_EQ(settings().getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(settings().getInt("real"), std::numeric_limits<int>::min());
    EXPECT_EQ(settings().getString("odd"), odd);
    EXPECT_EQ(settings().getString("digits"), "007");
    // A stored empty string is a value and beats the fallback, while text that is no number gives
    // way to it below.
    EXPECT_EQ(settings().getString("empty", "fallback"), "");
    EXPECT_EQ(settings().getInt("odd", 4), 4);
    EXPECT_FALSE(settings().has("gone"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Storage, ADamagedStoreIsKeptAsideAndWhatCanBeReadIsRescued)
{
    ASSERT_TRUE(reopen());
    // The keys run from "1000" to "2999", all four digits long, so their order as text is also
    // their numeric order. The first lies far from the end of the file, where two cases do their
    // damage.
    for (int key = 1000; key < 3000; ++key)
        settings().setInt(std::to_string(key), key);
    settings().close();
    const std::string whole = *files::read(store);

    const struct {
        const char* name;
        std::string bytes;
        // What key 1000 must read afterwards: 1000 where it could be rescued, 0 where everything
        // is lost.
        int firstValue;
    } cases[] = {
        {"emptied", "", 0},
        {"noise", noise(whole.size()), 0},
        {"cut in the header", whole.substr(0, 50), 0},
        {"cut near the end", whole.substr(0, whole.size() - 5000), 1000},
        {"noise near the end", whole.substr(0, whole.size() - 4096) + noise(4096), 1000},
    };
    for (const auto& [name, bytes, firstValue] : cases) {
        SCOPED_TRACE(name);
        log.clear();
        store = folder.path() / name;
        files::write(store, bytes);

        EXPECT_TRUE(reopen());
        settings().setInt("new", 1);
        EXPECT_TRUE(reopen());
        EXPECT_EQ(settings().getInt("new"), 1);
        EXPECT_EQ(settings().getInt("1000"), firstValue);
        EXPECT_TRUE(files::read(store + ".damaged") == bytes);
        // The second opening finds a sound store and must add no message.
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(Storage, ADamagedPropertyListIsKeptWhenANewOneIsSaved)
{
    const std::string path = folder.path() / "dress.plist";
    files::write(path, "<plist><dict><key>hat</key>");
    EXPECT_FALSE(Plist::load(path));
    EXPECT_TRUE(Plist(Plist::Dict{{"hat", 2}}).save("dress.plist"));
    EXPECT_EQ(Plist::load(path)["hat"].asInt(), 2);
    EXPECT_EQ(files::read(path + ".damaged"), "<plist><dict><key>hat</key>");
    // Failing to load and then moving the old file aside yield one message together.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Storage, AFullDiskLosesNothingAndIsMentionedOnce)
{
    reopen();
    settings().setInt("hearts", 5);
    settings().close();
    files::write("photo", "old");
    {
        const FullDisk full;
        reopen();
        EXPECT_EQ(settings().getInt("hearts"), 5);
        settings().setInt("hearts", 6);
        EXPECT_FALSE(settings().flush());
        // The value that could not be saved stays readable in memory.
        EXPECT_EQ(settings().getInt("hearts"), 6);
        EXPECT_FALSE(files::write("photo", "new"));
    }
    EXPECT_EQ(files::read(files::writableFolder() + "photo"), "old");
    EXPECT_EQ(log.size(), 1u);

    clock::advance(3);
    // The limit is lifted by the end of the block, and the value kept in memory now reaches the
    // disk.
    EXPECT_TRUE(settings().commit());
    reopen();
    EXPECT_EQ(settings().getInt("hearts"), 6);
}

TEST_F(Storage, AStoreBegunOnAFullDiskIsWrittenOnceThereIsRoom)
{
    {
        const FullDisk full;
        EXPECT_FALSE(reopen());
        settings().setInt("hearts", 2);
        EXPECT_FALSE(settings().flush());
    }
    EXPECT_TRUE(settings().flush());
    reopen();
    EXPECT_EQ(settings().getInt("hearts"), 2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Storage, ARunThatCouldNotReadTheStoreNeverOverwritesIt)
{
    Settings other;
    other.open(store);
    other.setInt("hearts", 500);
    other.flush();

    EXPECT_FALSE(reopen());
    other.close();
    settings().setInt("hearts", 1);
    // The other user is gone, yet saving is still refused: this run never saw the 500 stored
    // there, and writing would replace it. Reopening drops the unsaved 1 and reads the 500.
    EXPECT_FALSE(settings().flush());
    reopen();
    EXPECT_EQ(settings().getInt("hearts"), 500);
}

/// Each round trades a heart for an item and saves a file, then counts itself as done.
[[noreturn]] void saveForever(const std::string& store, std::atomic<int>& done)
{
    settings().open(store);
    // Goes on from the last round saved by an earlier process.
    for (int round = settings().getInt("items") + 1;; ++round) {
        {
            // Hearts and items must land together. Every second round flushes between the two,
            // which must not let the hearts out alone.
            const Settings::Batch batch(settings());
            settings().setInt("hearts", -round);
            if (round % 2 == 0)
                settings().flush();
            settings().setInt("items", round);
        }
        const std::string line = std::to_string(round) + ";";
        std::string contents;
        while (contents.size() < 20'000)
            contents += line;
        if (!settings().commit() || !files::write("photo", contents))
            std::_Exit(EXIT_FAILURE);
        // Set last, so done never runs ahead of what has been saved.
        done = round;
    }
}

TEST_F(Storage, AKilledProcessLeavesAllThatWasCommittedAndNothingHalfDone)
{
    // Shared memory lets the parent see the count of the forked child; ordinary memory would be
    // separate after the fork.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& done = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);

    for (int death = 0; death < 60; ++death) {
        // Every fourth child may be killed before it finishes a round, perhaps while still opening
        // the store. The others finish at least one.
        const int awaited = done + (death % 4 == 3 ? 0 : 1);
        const pid_t child = fork();
        if (child == 0)
            saveForever(store, done);
        int status = 0;
        // Zero means the child is still running. One that gave up by itself fails the test here
        // instead of leaving the parent waiting forever.
        while (done < awaited)
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0);
        const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 3000);
        while (std::chrono::steady_clock::now() < moment) {
        }
        kill(child, SIGKILL);
        // Waits until the child is really gone before the store is opened again.
        waitpid(child, &status, 0);

        ASSERT_TRUE(reopen());
        // More than done is fine: death may come between the save and the count.
        EXPECT_GE(settings().getInt("items"), done);
        EXPECT_EQ(settings().getInt("hearts"), -settings().getInt("items"));
        settings().close();

        const std::string photo = *files::read(files::writableFolder() + "photo");
        EXPECT_GE(std::stoi(photo), done);
        EXPECT_GE(photo.size(), 20'000u);
        // The file repeats its round number throughout, so equal first and last entries show that
        // it comes from one round.
        EXPECT_TRUE(photo.ends_with(photo.substr(0, photo.find(';') + 1)));
    }
    EXPECT_THAT(log, ElementsAre());
}

} // namespace
} // namespace mirel
