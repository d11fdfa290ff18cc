// glTF models: the change of handedness keeps a left hand on the left, and instances share meshes.
#include <fmt/format.h>

#include <cstring>
#include <fstream>

#include "platform/render/model.h"
#include "render_fixture.h"

namespace zub::test {
namespace {

std::string base64(const std::vector<std::uint8_t>& in) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < in.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t(in[i]) << 16) | (i + 1 < in.size() ? in[i + 1] << 8 : 0) |
                            (i + 2 < in.size() ? in[i + 2] : 0);
    out += table[(n >> 18) & 63];
    out += table[(n >> 12) & 63];
    out += i + 1 < in.size() ? table[(n >> 6) & 63] : '=';
    out += i + 2 < in.size() ? table[n & 63] : '=';
  }
  return out;
}

// A figure in glTF's own space, facing +z: the hand "LeftHand" at +x (the figure's left there) holds a
// square that faces forward, and the "Arm" turned +90 degrees about y carries a "Tip" one metre out.
std::string figure_gltf() {
  const float positions[] = {-0.2f, -0.2f, 0, 0.2f, -0.2f, 0, 0.2f, 0.2f, 0, -0.2f, 0.2f, 0};
  const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};  // counter-clockwise seen from +z, as glTF fronts are
  std::vector<std::uint8_t> bytes(sizeof positions + sizeof indices);
  std::memcpy(bytes.data(), positions, sizeof positions);
  std::memcpy(bytes.data() + sizeof positions, indices, sizeof indices);
  return fmt::format(R"({{
  "asset": {{"version": "2.0"}},
  "scene": 0,
  "scenes": [{{"nodes": [0]}}],
  "nodes": [
    {{"name": "Figure", "children": [1, 2]}},
    {{"name": "LeftHand", "translation": [0.5, 0, 0], "mesh": 0}},
    {{"name": "Arm", "rotation": [0, 0.7071068, 0, 0.7071068], "children": [3]}},
    {{"name": "Tip", "translation": [0, 0, 1]}}
  ],
  "meshes": [{{"name": "Square", "primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1, "material": 0}}]}}],
  "materials": [{{"name": "Red", "pbrMetallicRoughness": {{"baseColorFactor": [1, 0, 0, 1]}},
                  "extensions": {{"KHR_materials_unlit": {{}}}}}}],
  "extensionsUsed": ["KHR_materials_unlit"],
  "accessors": [
    {{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [-0.2, -0.2, 0], "max": [0.2, 0.2, 0]}},
    {{"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}}
  ],
  "bufferViews": [
    {{"buffer": 0, "byteOffset": 0, "byteLength": 48}},
    {{"buffer": 0, "byteOffset": 48, "byteLength": 12}}
  ],
  "buffers": [{{"byteLength": {}, "uri": "data:application/octet-stream;base64,{}"}}]
}})",
                     bytes.size(), base64(bytes));
}

std::shared_ptr<Model> figure() {
  const std::string text = figure_gltf();
  return Model::parse({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, ".", "Figure");
}

TEST_F(RenderTest, GltfMirroringKeepsTheLeftHandOnTheLeft) {
  auto model = figure();
  ASSERT_TRUE(model);
  Object* root = model->instantiate(scene());
  Object* hand = scene().find("LeftHand");
  ASSERT_TRUE(hand);
  // Facing +z here, the figure's left is -x.
  EXPECT_NEAR(hand->position().x, -0.5f, 1e-5f);
  const glm::vec3 tip = scene().find("Tip")->position();
  EXPECT_NEAR(tip.x, -1, 1e-5f) << "turning left in glTF's space turns left in ours";
  EXPECT_NEAR(tip.z, 0, 1e-5f);
  EXPECT_EQ(root->name(), "Figure");

  // Seen from the front, the figure's left hand is on the viewer's right, and the square shows its front.
  Camera* cam = camera({0, 0, 3}, {0, 0, 0});
  draw();
  const glm::vec3 seen = cam->world_to_viewport(hand->position());
  EXPECT_GT(seen.x, 0.5f);
  EXPECT_GT(at(seen.x, seen.y).x, 0.9f);
  EXPECT_LT(at(1 - seen.x, seen.y).x, 0.1f);
}

TEST_F(RenderTest, InstancesShareMeshesAndOwnMaterials) {
  auto model = figure();
  ASSERT_TRUE(model);
  Object* a = model->instantiate(scene());
  Object* b = model->instantiate(scene());
  auto* ra = a->get_in_children<MeshRenderer>();
  auto* rb = b->get_in_children<MeshRenderer>();
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(ra->mesh, rb->mesh);
  ra->material()->set_color("_Color", {0, 1, 0, 1});
  EXPECT_EQ(rb->material()->color("_Color"), glm::vec4(1, 0, 0, 1));
}

TEST_F(RenderTest, BrokenOrMissingModelsGiveNone) {
  const std::string junk = "{ not gltf";
  EXPECT_FALSE(Model::parse({reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()}, ".", "Junk"));
  EXPECT_FALSE(Model::load("PrefabMeshes/NoSuchModel"));
}

}  // namespace
}  // namespace zub::test
