#pragma once
// zub-bench: each benchmark registers itself with ZUB_BENCH and reports its own figures, which the
// program prints as one table. Benchmarks measure; they never fail a build.
#include <functional>
#include <string>
#include <vector>

namespace zub::bench {

struct Figure {
  std::string what;  // "fight frame, not drawn"
  double value = 0;  // in unit
  std::string unit;  // "ms", "s", "MiB", "x real time"
  double limit = 0;  // the target; 0 when there is none
  bool lower_is_better = true;
};

using Benchmark = std::function<std::vector<Figure>()>;

// A benchmark that runs only when named takes minutes: it stays out of a plain run.
int add(const std::string& name, Benchmark run, bool only_when_named = false);

}  // namespace zub::bench

#define ZUB_BENCH_CAT2(a, b) a##b
#define ZUB_BENCH_CAT(a, b) ZUB_BENCH_CAT2(a, b)
#define ZUB_BENCH_REGISTER(name, only_when_named)                                         \
  static std::vector<::zub::bench::Figure> ZUB_BENCH_CAT(zub_bench_run_, __LINE__)();     \
  static const int ZUB_BENCH_CAT(zub_bench_reg_, __LINE__) =                              \
      ::zub::bench::add(name, &ZUB_BENCH_CAT(zub_bench_run_, __LINE__), only_when_named); \
  static std::vector<::zub::bench::Figure> ZUB_BENCH_CAT(zub_bench_run_, __LINE__)()
// ZUB_BENCH("animation") { ... return figures; }
#define ZUB_BENCH(name) ZUB_BENCH_REGISTER(name, false)
// ZUB_BENCH_WHEN_NAMED("check") { ... }: runs only as `zub-bench check`.
#define ZUB_BENCH_WHEN_NAMED(name) ZUB_BENCH_REGISTER(name, true)
