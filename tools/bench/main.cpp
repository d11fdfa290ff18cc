// zub-bench [NAME...]: runs the benchmarks (all that run unasked, or those named) and prints their
// figures as one table.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench.h"

namespace zub::bench {

struct Entry {
  Benchmark run;
  bool only_when_named = false;
};

static std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> all;
  return all;
}

int add(const std::string& name, Benchmark run, bool only_when_named) {
  registry()[name] = {std::move(run), only_when_named};
  return 0;
}

}  // namespace zub::bench

int main(int argc, char** argv) {
  using namespace zub::bench;
  std::vector<std::string> wanted(argv + 1, argv + argc);
  fmt::print("| benchmark | figure | measured | target |\n|---|---|---|---|\n");
  int missed = 0;
  for (auto& [name, entry] : registry()) {
    const bool named = std::find(wanted.begin(), wanted.end(), name) != wanted.end();
    if (wanted.empty() ? entry.only_when_named : !named) continue;
    for (const Figure& f : entry.run()) {
      const bool met = f.limit == 0 || (f.lower_is_better ? f.value <= f.limit : f.value >= f.limit);
      missed += !met;
      const std::string target = f.limit == 0
                                     ? ""
                                     : fmt::format("{} {:.3g} {}{}", f.lower_is_better ? "<=" : ">=", f.limit,
                                                   f.unit, met ? "" : " (missed)");
      fmt::print("| {} | {} | {:.3g} {} | {} |\n", name, f.what, f.value, f.unit, target);
      std::fflush(stdout);  // a long run shows each figure as it comes
    }
  }
  return missed == 0 ? 0 : 2;
}
