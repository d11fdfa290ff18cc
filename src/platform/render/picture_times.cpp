/*
 * Interpolates between neighbouring ranks of a sorted copy, leaving samples_ in arrival order: q
 * 0.5 over 10, 20, 30, 40 lands at rank 1.5 and gives 25.
 */
#include "platform/render/picture_times.h"

#include <algorithm>
#include <cmath>

namespace zub {

double PictureTimes::quantile(double q) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  const double at = q * double(sorted.size() - 1);
  const std::size_t lo = std::size_t(std::floor(at)), hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - double(lo));
}

}  // namespace zub
