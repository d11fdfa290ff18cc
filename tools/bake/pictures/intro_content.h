#pragma once
// The intros' cuts, read from content/pictures/intro.yaml: who fights, what they throw, where the
// camera drifts and when the logo lands.
#include <filesystem>
#include <string>
#include <vector>

#include "intro.h"

namespace zub::bake::pictures {

// One blow: the striker's clip from `at` seconds, and the other's reaction from the moment it lands.
struct IntroBlow {
  bool by_left = true;  // thrown by the fighter on the left
  std::string strike, reaction;
  float at = 0;
};

struct IntroCut {
  std::string left, right;  // roster names, the first on the left
  std::vector<IntroBlow> blows;
  // The camera: degrees round the pair (0 looks across it from the side) and metres from its middle, from
  // the first frame to the freeze, and its height in metres.
  glm::vec2 yaw{0}, distance{3.5f};
  float height = 1.4f;
  float freeze = 3;    // seconds: the scene and the camera stop here, under the settling logo
  IntroTiming timing;  // its blows are filled in from the clips
};

struct IntroCuts {
  IntroCut packaged, server;
};

// A cut too short or too long, a logo that does not settle for its last 0.6 s, or a missing key stops
// the bake, naming the file and line.
IntroCuts read_intro_cuts(const std::filesystem::path& content);

}  // namespace zub::bake::pictures
