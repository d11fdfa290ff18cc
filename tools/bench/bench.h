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

int add(const std::string& name, Benchmark run);

}  // namespace zub::bench

#define ZUB_BENCH_CAT2(a, b) a##b
#define ZUB_BENCH_CAT(a, b) ZUB_BENCH_CAT2(a, b)
// ZUB_BENCH("animation") { ... return figures; }
#define ZUB_BENCH(name)                                                               \
  static std::vector<::zub::bench::Figure> ZUB_BENCH_CAT(zub_bench_run_, __LINE__)(); \
  static const int ZUB_BENCH_CAT(zub_bench_reg_, __LINE__) =                          \
      ::zub::bench::add(name, &ZUB_BENCH_CAT(zub_bench_run_, __LINE__));              \
  static std::vector<::zub::bench::Figure> ZUB_BENCH_CAT(zub_bench_run_, __LINE__)()
