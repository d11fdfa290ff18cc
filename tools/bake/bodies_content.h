#pragma once
// What a designer sets for the fighter bodies, read from the content folder and checked against the source.
#include <filesystem>
#include <string>
#include <vector>

#include "athlete.h"

namespace zub::bake {

struct ShortsCut {
  float waist = 0.07f;  // metres above the hip joints
  float leg = 0.4f;     // share of the thigh from hip to knee where the hem lies
  float flare = 0.03f;  // metres the hem stands off the leg
};

struct BodyEntry {
  std::string name;
  int triangles = 9000;  // budget of a dressed fighter
  ShortsCut shorts;
};

struct NamedSource {
  std::string name;    // the baked asset's name
  std::string source;  // the packaged asset it is made from
};

struct SkinEntry {
  std::string name;
  std::string source;    // a packaged skin
  glm::vec3 tone{1.0f};  // multiplies the texture, 0 to 1 per channel
};

struct BeardEntry {
  std::string name;
  float top = 0.04f, bottom = -0.085f;  // metres above the middle of the mouth
  float back = -0.045f;                 // metres in front of the head joint
  float half_width = 1.0f;              // metres either side of the chin's middle
  bool moustache = true;
  float thickness = 0.006f;
  float density = 1.15f;  // share of the skin the strands cover where the beard is full; above 1 they mat
};

struct KitEntry {
  std::string name;
  glm::vec3 colour, trim;    // 0 to 1
  bool shorts_only = false;  // bakes shorts and no gloves
};

struct NormalMapEntry {
  std::string name;
  float relief = 0.5f;  // how strongly the skin's painted creases tilt the surface
};

struct SpecularMapEntry {
  std::string name;
  float skin = 0.4f, shorts = 0.12f;  // specular strength, 0 to 1
};

struct BodiesContent {
  BodyRecipe recipe;
  std::string eyes, eye_colour, eyebrows;
  glm::vec3 painted_colour{0.1f};
  ShortsCut painted;
  std::vector<std::string> shorts_shapes, hair_shapes, beard_shapes;
  std::vector<BodyEntry> bodies;
  std::vector<NormalMapEntry> normal_maps;
  std::vector<SpecularMapEntry> specular_maps;
  std::vector<SkinEntry> skins;
  std::vector<NamedSource> hair;
  std::vector<BeardEntry> beards;
  std::vector<KitEntry> kits;
};

// Reads content/bodies/*.yaml; `rows` and `data` (the package's data folder) check the names it gives.
BodiesContent read_bodies_content(const std::filesystem::path& folder, const MorphRows& rows,
                                  const std::filesystem::path& data);

}  // namespace zub::bake
