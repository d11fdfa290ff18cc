#pragma once
// The exercises that the training screen plays, as the bake draws them (content/training/exercises.yaml).
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake::training {

enum class Prop { none, bag, rope };

struct Exercise {
  std::string folder;  // "Training/" + folder + "/SeqN.jpg"
  std::string clip;    // the fighter's clip, looped
  Prop prop = Prop::none;
  std::string partner;  // a coach's clip, played facing the fighter; empty: no coach
  float distance = 0;   // metres from the fighter's root to the coach's
  glm::vec3 view{0};    // where the camera stands, metres from the fighter's root
};

struct Exercises {
  int size = 256;       // pixels along a side
  int quality = 84;     // JPEG quality
  int frames = 48;      // pictures a pass
  std::string fighter;  // the roster fighter who trains
  std::string coach;    // the roster fighter who holds the pads
  std::vector<Exercise> list;
};

// A wrong key, prop or number stops the bake with the file and line.
Exercises read_exercises(const std::filesystem::path& file);

}  // namespace zub::bake::training
