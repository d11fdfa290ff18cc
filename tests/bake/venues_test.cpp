// The venues' content and models: what the fight scene finds by name, and the ring's measures.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "builder.h"
#include "content_file.h"
#include "venue.h"
#include "venue_content.h"

namespace zub::bake::venues {
namespace {

namespace fs = std::filesystem;

// Checks the venues' nodes, materials and measures, and how mistakes in their content are
// reported. Two tests go from read_venues through build_venue to a model, with blank pictures, and
// look nodes up by name. Another tests triangle winding on shapes made directly with Builder. The
// last gives read_venues edited text and expects a ContentError at the edited line.
const fs::path shipped = fs::path(ZUB_SOURCE_ROOT) / "content/venues/venues.yaml";

// One white pixel stands in for each picture, so a venue can be built without drawing any. The
// braces follow the member order of VenueArt, with three pictures grouped at the end.
VenueArt blank_art() {
  const Image pixel(1, 1, glm::vec4(1));
  return {pixel, pixel, pixel, pixel, pixel, pixel, {pixel, pixel, pixel}};
}

std::set<std::string> node_names(const Model& m) {
  std::set<std::string> out;
  for (const ModelNode& n : m.nodes) out.insert(n.name);
  return out;
}

TEST(Venues, ShippedContentGivesTheScenesRootsTexturesAndNodes) {
  const std::vector<VenueSpec> venues = read_venues(shipped);
  ASSERT_EQ(venues.size(), 4u);
  // Both lists run parallel to the venues in file order, so reordering the file breaks them. The
  // crowd check below starts at index 1.
  const char* roots[] = {"GYM_GO", "SmalArenaGO", "MediumArenaGO", "BigArenaGO"};
  const char* crowds[] = {"Crowd3D_SmalArena", "Crowd3D_SmalArena", "Crowd3D_MediumArena",
                          "Crowd3D_BigArena"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(venues[i].name);
    EXPECT_EQ(venues[i].root, roots[i]);
    const Model model = build_venue(venues[i], blank_art());
    const auto names = node_names(model);
    for (const char* name :
         {"Ring", "Ropes", "CornerPosts", "Steps", "House", "Corner_Red", "Corner_Blue", "MidPosition"})
      EXPECT_TRUE(names.count(name)) << name;
    if (i > 0) {
      EXPECT_TRUE(names.count(crowds[i])) << crowds[i];
    }
    // The venue component changes the floor through the ring's first material.
    const ModelNode& ring = *std::find_if(model.nodes.begin(), model.nodes.end(),
                                          [](const ModelNode& n) { return n.name == "Ring"; });
    // Goes from the node to its mesh, to that mesh's first slot, to a material of the model. The
    // name is compared letter for letter, so this spelling has to match the built model.
    EXPECT_EQ(model.materials[size_t(model.meshes[size_t(ring.mesh)].slot_materials[0])].name,
              "FlootMaterial");
    size_t triangles = 0;
    for (const ModelMesh& m : model.meshes) triangles += m.mesh.triangle_count();
    EXPECT_LT(triangles, 30000u);
  }
  const VenueSpec& big = venues[3];
  std::vector<std::string> textures;
  for (const ColourSet& set : big.colour_sets) textures.push_back(set.texture);
  // The order of the sets counts here, not just their names.
  EXPECT_EQ(textures, (std::vector<std::string>{"Arena Blue", "Arena Red", "Arena Yellow"}));
  const auto names = node_names(build_venue(big, blank_art()));
  for (const char* name : {"LaserLights", "Screens", "Truss", "CommercialUPGO", "CommercialDownGO",
                           "Big_Arena_CamGO", "Cam_End_Big", "Last_Cam_Big_Arena"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(Venues, RopesStandOnTheirLineAndThePairedMovesStayInside) {
  const Model model = build_venue(read_venues(shipped)[0], blank_art());
  const ModelNode& ropes = *std::find_if(model.nodes.begin(), model.nodes.end(),
                                         [](const ModelNode& n) { return n.name == "Ropes"; });
  // The larger of |x| and |z| measures how far out a point lies on a square ring: if the line were
  // at 3, the points (3, 1) and (-2, 3) would both measure 3. A plain radius would differ along
  // each side.
  for (const glm::vec3& p : model.meshes[size_t(ropes.mesh)].mesh.positions)
    EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.z)), rope_line, 0.03f);
  // A takedown starts 1.35 m apart and lays a body out about 1.2 m past its root.
  EXPECT_LT(mid_position_half + 1.35f + 0.2f, rope_line);
}

TEST(Venues, MirroredMeshesKeepTheirFacesOutward) {
  // In glTF a front face winds counter-clockwise: its normal by the right hand matches the stored one.
  Builder b;
  b.box(0, {-1, 0, -1}, {1, 2, 1}, {}, false);
  b.tube(0, {0, 0, 0}, {0, 1, 0}, 0.5f, 8, {}, true);
  const Mesh m = b.finish();
  const auto& list = m.materials[0];
  for (size_t t = 0; t < list.size(); t += 3) {
    const glm::vec3 a = m.positions[list[t]], c1 = m.positions[list[t + 1]], c2 = m.positions[list[t + 2]];
    // For a = (0, 0, 0), c1 = (1, 0, 0) and c2 = (0, 1, 0) the cross product is (0, 0, 1),
    // counter-clockwise seen from +z. A triangle without area gives 0 and fails too.
    const glm::vec3 n = glm::cross(c1 - a, c2 - a);
    EXPECT_GT(glm::dot(n, m.normals[list[t]]), 0) << "triangle " << t / 3;
  }
}

TEST(Venues, MistakesNameTheirLine) {
  const fs::path file = fs::temp_directory_path() / ("zub_venues_" + std::to_string(::getpid()) + ".yaml");
  const std::string good =
      "venues:\n  - name: V\n    root: R\n    house: club\n    canvas: [1, 2, 3]\n    print: [1, 2, 3]\n"
      "    apron: [1, 2, 3]\n    ropes: [[1, 1, 1], [1, 1, 1], [1, 1, 1]]\n    corners: [[1, 1, 1], [1, 1, "
      "1]]\n"
      "    hall: 10\n    walls: [1, 2, 3]\n    floor: [1, 2, 3]\n    rows: 2\n    crowd: 0.5\n";
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  };
  // Each edit works on a copy and leaves the line breaks before the mistake alone, so the line
  // numbers hold. Replacing the first 11 characters of the ropes with one bracket leaves two of
  // the three.
  const Case cases[] = {
      {"a misspelt key", good + "    crowds: 1\n", ":15:"},
      {"an unknown house", std::string(good).replace(good.find("club"), 4, "barn"), ":4:"},
      {"seats through the wall", std::string(good).replace(good.find("rows: 2"), 7, "rows: 9"), ":13:"},
      {"two ropes", std::string(good).replace(good.find("[[1, 1, 1], "), 11, "["), ":8:"},
      {"colour sets without a decoration", good + "    colour_sets: []\n", ":15:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file) << c.text;
    try {
      read_venues(file);
      ADD_FAILURE() << "read";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
    }
  }
  // The unedited text must load, or the errors above could come from the base instead of the
  // edits.
  std::ofstream(file) << good;
  EXPECT_EQ(read_venues(file).size(), 1u);
  fs::remove(file);
}

}  // namespace
}  // namespace zub::bake::venues
