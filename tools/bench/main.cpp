// zub-bench [NAME...]: runs the benchmarks (all, or those named) and prints their figures as a table.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench.h"

namespace zub::bench {

static std::map<std::string, Benchmark>& registry() {
  static std::map<std::string, Benchmark> all;
  return all;
}

int add(const std::string& name, Benchmark run) {
  registry()[name] = std::move(run);
  return 0;
}

}  // namespace zub::bench

int main(int argc, char** argv) {
  using namespace zub::bench;
  std::vector<std::string> wanted(argv + 1, argv + argc);
  fmt::print("| benchmark | figure | measured | target |\n|---|---|---|---|\n");
  int missed = 0;
  for (auto& [name, run] : registry()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    for (const Figure& f : run()) {
      const bool met = f.limit == 0 || (f.lower_is_better ? f.value <= f.limit : f.value >= f.limit);
      missed += !met;
      const std::string target = f.limit == 0
                                     ? ""
                                     : fmt::format("{} {:.3g} {}{}", f.lower_is_better ? "<=" : ">=", f.limit,
                                                   f.unit, met ? "" : " (missed)");
      fmt::print("| {} | {} | {:.3g} {} | {} |\n", name, f.what, f.value, f.unit, target);
    }
  }
  return missed == 0 ? 0 : 2;
}
