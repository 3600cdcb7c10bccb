// The game's state is static, so every test needs a process of its own. ctest sees to that; a test
// program that is asked for several tests at once starts itself again for each.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/program.h"

namespace {

std::vector<std::string> SelectedTests(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *program.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            if (const testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run()) {
                names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
            }
        }
    }
    return names;
}

class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& program) override {
        const std::vector<std::string> names = SelectedTests(program);
        if (names.size() < 2) {
            return;
        }
        std::size_t passed = 0;
        for (const std::string& name : names) {
            const ProgramResult run =
                RunProgram({"/proc/self/exe", "--gtest_brief=1", "--gtest_filter=" + name});
            if (run.status == 0) {
                ++passed;
            } else {
                fmt::print("FAILED {}\n{}{}\n", name, run.errors, run.output);
            }
        }
        fmt::print("{} of {} tests passed.\n", passed, names.size());
        std::exit(passed == names.size() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
