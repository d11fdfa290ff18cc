#pragma once
// The venues as the designer writes them in content/venues/venues.yaml.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake::venues {

enum class House { gym, club, hall, arena };

struct ColourSet {
  std::string name;
  std::string texture;  // the decoration texture's name in ArenaTextures
  glm::vec3 colour;     // 0 to 1
};

struct VenueSpec {
  std::string name;  // the file under Venues/
  std::string root;  // the root node's name
  House house = House::gym;
  glm::vec3 canvas{0.5f}, print{1.0f}, apron{0.1f}, walls{0.2f}, floor{0.1f};
  glm::vec3 ropes[3];
  glm::vec3 corners[2];  // the red and the blue corner
  float hall = 10;       // metres from the ring's centre to a wall
  int rows = 0;
  float first_row = 7, row_depth = 1;
  float crowd = 0;           // share of seats taken, 0 to 1
  std::string ring_texture;  // the floor's texture name in ArenaTextures; empty: the venue's own only
  std::string decoration;    // the material whose texture a colour set changes
  std::vector<ColourSet> colour_sets;
};

std::vector<VenueSpec> read_venues(const std::filesystem::path& file);

}  // namespace zub::bake::venues
