/*
 * Builds a fixed 23-bone skeleton in code, from which the motion tests make their solver and then
 * look up joints by bone name or index.
 */
#pragma once
// The fighters' skeleton as the bake folds it from the packaged human (model space, metres), so that the
// motion tests run without the source art.
#include "rig.h"

namespace zub::bake {

inline Rig fixture_rig() {
  Rig rig;
  // Each row gives name, parent index and position, the root having parent -1. Parents are row
  // numbers and stand before their children: "Bip001 R Hand" names 17, the right forearm.
  // Inserting or moving a row shifts the numbers that later rows use. Positions are not offsets
  // from the parent, and the right side repeats the left with x negated.
  rig.bones = {
      {"Bip001", -1, {0.000f, 0.000f, 0.000f}},
      {"Bip001 Pelvis", 0, {0.000f, 0.991f, 0.000f}},
      {"Bip001 Spine", 1, {0.000f, 1.146f, -0.024f}},
      {"Bip001 Spine1", 2, {0.000f, 1.209f, -0.032f}},
      {"Bip001 Spine2", 3, {0.000f, 1.353f, -0.055f}},
      {"Bip001 Neck", 4, {0.000f, 1.571f, 0.009f}},
      {"Bip001 Head", 5, {0.000f, 1.671f, 0.042f}},
      {"Bip001 L Clavicle", 4, {0.024f, 1.492f, 0.021f}},
      {"Bip001 L UpperArm", 7, {0.212f, 1.463f, 0.015f}},
      {"Bip001 L Forearm", 8, {0.391f, 1.263f, 0.013f}},
      {"Bip001 L Hand", 9, {0.529f, 1.131f, 0.209f}},
      {"Bip001 L Thigh", 1, {0.115f, 0.985f, -0.011f}},
      {"Bip001 L Calf", 11, {0.154f, 0.537f, 0.025f}},
      {"Bip001 L Foot", 12, {0.205f, 0.076f, 0.013f}},
      {"Bip001 L Toe0", 13, {0.216f, 0.030f, 0.158f}},
      {"Bip001 R Clavicle", 4, {-0.024f, 1.492f, 0.021f}},
      {"Bip001 R UpperArm", 15, {-0.212f, 1.463f, 0.015f}},
      {"Bip001 R Forearm", 16, {-0.391f, 1.263f, 0.013f}},
      {"Bip001 R Hand", 17, {-0.529f, 1.131f, 0.209f}},
      {"Bip001 R Thigh", 1, {-0.115f, 0.985f, -0.011f}},
      {"Bip001 R Calf", 19, {-0.154f, 0.537f, 0.025f}},
      {"Bip001 R Foot", 20, {-0.205f, 0.076f, 0.013f}},
      {"Bip001 R Toe0", 21, {-0.216f, 0.030f, 0.158f}},
  };
  return rig;
}

}  // namespace zub::bake
