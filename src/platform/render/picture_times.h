#pragma once
// How long pictures took to draw, for the driver's draw command and the benchmarks.
#include <vector>

namespace zub {

class PictureTimes {
 public:
  void add(double ms) { samples_.push_back(ms); }
  void clear() { samples_.clear(); }
  std::size_t count() const { return samples_.size(); }
  double median() const { return quantile(0.5); }
  double p99() const { return quantile(0.99); }
  double quantile(double q) const;  // milliseconds; 0 without samples

 private:
  std::vector<double> samples_;
};

}  // namespace zub
