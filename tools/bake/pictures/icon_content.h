#pragma once
// What the move icons show, read from content/pictures/move_icons.yaml and the move catalogue.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake::pictures {

struct IconMove {
  std::string name;     // the move's template name, and the icon's
  std::string clip;     // its clip, under Clips/
  std::string partner;  // the other body's clip; empty: he strikes alone
  float distance = 0;   // metres from his root to the partner's, who faces him
  float at = 0.5f;      // the share of the clip shown when it has no strike frame
};

struct IconSet {
  std::string folder;  // "MoveSprites" or "GroundSprites"
  std::vector<IconMove> moves;
};

struct MoveIcons {
  int size = 160;
  std::string fighter, partner;  // roster names
  glm::vec3 view{0};             // the camera, from the fighter's middle
  std::vector<IconSet> sets;     // stand-up and clinch moves, then the ground moves
};

// Every move of content/moves/standup.yaml and ground.yaml, in catalogue order, with its clip.
MoveIcons read_move_icons(const std::filesystem::path& content);

}  // namespace zub::bake::pictures
