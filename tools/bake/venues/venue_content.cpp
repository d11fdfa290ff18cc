/*
 * Reads the venues' YAML into VenueSpec values, in the file's order. Each entry passes in one go
 * from its key check through its fields to the checks that tie fields together, and is appended
 * last. Broken rules go to the content file's fail along with the node at fault, and the code
 * after such a call relies on the rule being kept.
 */
#include "venue_content.h"

#include "content_file.h"

namespace zub::bake::venues {
namespace {

glm::vec3 colour_of(const ContentFile& content, const YAML::Node& node) {
  if (!node.IsSequence() || node.size() != 3) content.fail(node, "a colour is [r, g, b]");
  glm::vec3 out;
  for (size_t i = 0; i < 3; ++i) {
    // Checked in file units before scaling: 51 passes and becomes 0.2, 255 becomes 1.
    const float c = content.number(node[i]);
    if (c < 0 || c > 255) content.fail(node[i], "a colour channel lies between 0 and 255");
    out[static_cast<int>(i)] = c / 255.0f;
  }
  return out;
}

}  // namespace

std::vector<VenueSpec> read_venues(const std::filesystem::path& file) {
  const ContentFile content(file);
  content.only_keys(content.root(), {"venues"});
  std::vector<VenueSpec> out;
  for (const YAML::Node& v : content.need(content.root(), "venues")) {
    content.only_keys(
        v, {"name", "root", "house", "canvas", "print", "apron", "ropes", "corners", "hall", "walls", "floor",
            "rows", "first_row", "row_depth", "crowd", "ring_texture", "decoration", "colour_sets"});
    VenueSpec s;
    s.name = content.text(v, "name");
    s.root = content.text(v, "root");
    const std::string house = content.text(v, "house");
    if (house == "gym")
      s.house = House::gym;
    else if (house == "club")
      s.house = House::club;
    else if (house == "hall")
      s.house = House::hall;
    else if (house == "arena")
      s.house = House::arena;
    else
      content.fail(v["house"], "house is one of gym, club, hall, arena");
    s.canvas = content.colour(v, "canvas");
    s.print = content.colour(v, "print");
    s.apron = content.colour(v, "apron");
    s.walls = content.colour(v, "walls");
    s.floor = content.colour(v, "floor");
    const YAML::Node ropes = content.need(v, "ropes"), corners = content.need(v, "corners");
    // The sizes are checked before the loops below, which fill arrays of fixed length.
    if (!ropes.IsSequence() || ropes.size() != 3)
      content.fail(ropes, "ropes lists three colours, low to high");
    if (!corners.IsSequence() || corners.size() != 2)
      content.fail(corners, "corners lists the red and the blue");
    for (size_t i = 0; i < 3; ++i) s.ropes[i] = colour_of(content, ropes[i]);
    for (size_t i = 0; i < 2; ++i) s.corners[i] = colour_of(content, corners[i]);
    s.hall = content.number(v, "hall", 7, 60);
    s.rows = static_cast<int>(content.number(v, "rows", 0, 30));
    s.first_row = content.number_or(v, "first_row", 7, 5.5f, 20);
    s.row_depth = content.number_or(v, "row_depth", 1, 0.6f, 2);
    s.crowd = content.number(v, "crowd", 0, 1);
    // Compares the depth of all rows with the wall's distance. With first_row 7 and row_depth 1,
    // three rows in a hall of 10 just fit (7 + 3 = 10), while four give 11 and fail.
    if (s.first_row + static_cast<float>(s.rows) * s.row_depth > s.hall)
      content.fail(v["rows"], "the seats run through the wall: raise hall or take fewer rows");
    s.ring_texture = content.text_or(v, "ring_texture", "");
    s.decoration = content.text_or(v, "decoration", "");
    if (v["colour_sets"]) {
      // A colour set swaps the texture of the decoration material, so without that name it has
      // nothing to act on.
      if (s.decoration.empty()) content.fail(v["colour_sets"], "colour sets need a decoration material");
      for (const YAML::Node& c : v["colour_sets"]) {
        content.only_keys(c, {"name", "texture", "colour"});
        s.colour_sets.push_back(
            {content.text(c, "name"), content.text(c, "texture"), content.colour(c, "colour")});
      }
    }
    out.push_back(s);
  }
  return out;
}

}  // namespace zub::bake::venues
