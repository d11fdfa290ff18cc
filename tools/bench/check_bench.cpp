// `./check` from a clean clone of this repository's last commit: the install step finds the packages
// present, so the figure is the build, the bake and the tests. It takes minutes, so it runs only as
// `zub-bench check`; the jobs follow CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL as ./check does.
#include <chrono>

#include "bench.h"
#include "child_process.h"

namespace zub {
namespace {

using bench::ChildProcess;

// Runs a command to its end with its output dropped: true when it succeeded.
bool run(const std::vector<std::string>& argv) {
  return ChildProcess(argv, {}, "/dev/null", ChildProcess::Output::standard_output).wait_for_exit() == 0;
}

ZUB_BENCH_WHEN_NAMED("check") {
  bench::TempFolder folder;
  const std::string clone = (folder.path / "zub").string();
  if (!run({"git", "clone", "--quiet", ZUB_SOURCE_DIR, clone})) return {};
  const auto start = std::chrono::steady_clock::now();
  const bool passed = run({clone + "/check"});
  const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
  return {
      {passed ? "./check from a clean clone" : "./check from a clean clone (failed)", minutes, "min", 12}};
}

}  // namespace
}  // namespace zub
