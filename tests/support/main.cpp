/*
 * Runs a whole test program by starting the same program once for each selected test. The listener
 * does this before the first test and then ends the process, so the parent never runs a test
 * itself. A child gets a filter for one test, passes through the same listener, and runs that test
 * in the usual way.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool passesAlone(const std::string& test)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    const std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0. A crash gives another status, so it counts as
    // one failed test and the rest still run.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// The game keeps state for the life of its process, so each test gets a process of its own, as under ctest.
class OneProcessEach final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override
    {
        // A child returns here; otherwise it would start a child of its own, without end.
        if (all.test_to_run_count() < 2)
            return;

        int failed = 0;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
                if (suite.GetTestInfo(t)->should_run() && !passesAlone(name)) {
                    std::cout << "FAILED " << name << std::endl;
                    ++failed;
                }
            }
        }
        std::cout << all.test_to_run_count() - failed << " passed, " << failed << " failed" << std::endl;
        // _Exit() flushes nothing, so the std::endl above is needed.
        std::_Exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
