// Runs each test in a process of its own, several at once: no test sees another's statics, and a crash or a hang
// costs one test. `--in-process` runs them the plain way, for a debugger.
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>

namespace {

constexpr unsigned kSecondsPerTest = 600;

struct Child {
    std::string test;
    std::FILE* output;
};

bool MatchesAny(const std::string& name, const std::string& patterns) {
    std::istringstream stream(patterns);
    for (std::string pattern; std::getline(stream, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if (MatchesAny(name, wanted) && !MatchesAny(name, unwanted)) names.push_back(std::move(name));
        }
    }
    return names;
}

pid_t Launch(const Child& child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    dup2(fileno(child.output), STDOUT_FILENO);
    dup2(fileno(child.output), STDERR_FILENO);
    alarm(kSecondsPerTest);
    GTEST_FLAG_SET(filter, child.test);
    std::exit(RUN_ALL_TESTS());
}

void ReportFailure(const Child& child, int status) {
    std::rewind(child.output);
    for (int c; (c = std::fgetc(child.output)) != EOF;) std::putchar(c);
    std::printf("FAILED %s%s%s\n", child.test.c_str(), WIFSIGNALED(status) ? ": " : "",
                WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
}

int RunIsolated() {
    const std::vector<std::string> tests = SelectedTests();
    const size_t width = std::max(1u, std::thread::hardware_concurrency());
    // A test per core already keeps every core busy: the software renderer's own threads, one per core by default in
    // each test that draws, would only make the tests wait for each other.
    setenv("LP_NUM_THREADS", "1", 0);
    std::map<pid_t, Child> running;
    size_t failed = 0;
    for (size_t next = 0; next < tests.size() || !running.empty();) {
        if (next < tests.size() && running.size() < width) {
            const Child child{tests[next++], std::tmpfile()};
            running.emplace(Launch(child), child);
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) break;
        if (status != 0) {
            ++failed;
            ReportFailure(ended.mapped(), status);
        }
        std::fclose(ended.mapped().output);
    }
    std::printf("%zu passed, %zu failed\n", tests.size() - failed, failed);
    return failed == 0 && running.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const bool inProcess = argc > 1 && std::strcmp(argv[1], "--in-process") == 0;
    return inProcess || GTEST_FLAG_GET(list_tests) ? RUN_ALL_TESTS() : RunIsolated();
}
