#include "fight/knockout_codes.h"

#include <array>
#include <initializer_list>

namespace zub {
namespace {

struct PoseIds {
  int pose;
  std::initializer_list<int> ids;
};

// Each pose falls the way its blows travel: 1 backwards, 2 and 3 to a side, 4 face down, 5 spun,
// 6 to the knees, 21 swept, 999 a crumpling leg.
const std::array<PoseIds, 8> kPoses{{
    {1, {7, 8, 9, 10, 11, 12, 14, 16, 17, 19, 23, 24, 25, 40, 41}},
    {2, {1, 4, 104, 108, 113}},
    {3, {2, 37, 101, 114, 116}},
    {4, {5, 20, 27, 29, 30, 33, 34, 35, 38, 39, 42, 100, 102, 117}},
    {5, {3, 6, 15, 22, 70, 72, 103, 105, 106, 107, 109, 110, 112, 115}},
    {6, {21, 26, 28, 31, 32, 60, 71}},
    {21, {18}},
    {999, {13, 36}},
}};

}  // namespace

std::optional<int> knockout_pose(int attack_id) {
  for (const auto& p : kPoses)
    for (int id : p.ids)
      if (id == attack_id) return p.pose;
  return std::nullopt;
}

std::optional<int> ground_reaction(int key) {
  switch (key) {
    case 200:
      return 130;
    case 201:
      return 131;
    case 202:
    case 203:
      return 132;
    default:
      return std::nullopt;
  }
}

}  // namespace zub
