/*
 * Runs the chosen game tests, each in its own child process when there are several. The listener
 * starts this same program once per test with a filter for that one name, prints the results and
 * exits with the joint status. A child finds a single test chosen and runs it in the usual way.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Process.h"

namespace fm {
namespace {

std::vector<std::string> SelectedTests(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            // The totals count every test in the program; should_run leaves those that the filter
            // and the other flags chose.
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

/// The game keeps state for the whole run, so when several tests are chosen each is given a process of its own.
class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        const std::vector<std::string> names = SelectedTests(all);
        // This is also what stops a child from starting children of its own.
        if (names.size() <= 1) return;

        std::vector<std::string> failed;
        for (const std::string& name : names) {
            const int status = Process::Run({Process::OwnPath(), "--gtest_filter=" + name, "--gtest_brief=1"});
            std::printf("[ %s ] %s\n", status == 0 ? "      OK" : " FAILED ", name.c_str());
            // Flushed at once, so that the line stands before the output of the next child.
            std::fflush(stdout);
            if (status != 0) failed.push_back(name);
        }
        for (const std::string& name : failed) std::printf("failed: %s\n", name.c_str());
        std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
        std::fflush(stdout);
        // Leaves before GoogleTest runs the tests in this process as well. _Exit need not flush
        // open streams, hence the flush before it.
        std::_Exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace
}  // namespace fm

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership of the raw pointer and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<fm::ProcessPerTest>().release());
    return RUN_ALL_TESTS();
}
