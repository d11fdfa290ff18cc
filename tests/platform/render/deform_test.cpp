// Skinned meshes follow their bones, and blend shapes move vertices.
#include <functional>

#include "render_fixture.h"

namespace zub::test {
namespace {

// A 0.6 m square facing the camera behind it, every vertex on bone 0, with a shape "Right" that moves
// it 1 m along +x at full weight.
std::shared_ptr<Mesh> square() {
  auto m = shapes::plane({0.6f, 0.6f});
  for (auto& p : m->positions) p = {p.x, p.z, 0};
  for (auto& n : m->normals) n = {0, 0, -1};
  m->joints.assign(m->positions.size(), glm::u8vec4(0));
  m->weights.assign(m->positions.size(), glm::vec4(1, 0, 0, 0));
  m->inverse_bind = {glm::mat4(1)};
  m->blend_shapes.push_back({"Right", std::vector<glm::vec3>(m->positions.size(), {1, 0, 0}), {}});
  m->finish();
  return m;
}

TEST_F(RenderTest, DeformationMovesTheMesh) {
  struct Case {
    const char* what;
    std::function<void(SkinnedMeshRenderer&, Object& bone)> deform;
    float expected_x;  // metres the square moves
  };
  const Case cases[] = {
      {"the bone moves",
       [](SkinnedMeshRenderer&, Object& bone) {
         bone.set_position({1, 0, 0});
       },
       1},
      {"a shape by name", [](SkinnedMeshRenderer& r, Object&) { r.set_blend_shape_weight("Right", 100); }, 1},
      {"a shape by index, half", [](SkinnedMeshRenderer& r, Object&) { r.set_blend_shape_weight(0, 50); },
       0.5f},
      {"an unknown shape", [](SkinnedMeshRenderer& r, Object&) { r.set_blend_shape_weight("Left", 100); }, 0},
  };
  Camera* cam = camera({0, 0, -3}, {0, 0, 0});
  Object* bone = scene().create("Bone");
  Object* body = scene().create("Body");
  auto material = std::make_shared<Material>(Shading::unlit);
  auto* skinned = body->add<SkinnedMeshRenderer>(square(), std::vector{material});
  skinned->bones = {bone};
  for (const Case& c : cases) {
    bone->set_position({0, 0, 0});
    skinned->set_blend_shape_weight(0, 0);
    c.deform(*skinned, *bone);
    draw();
    for (float x : {0.0f, 0.5f, 1.0f}) {
      const glm::vec3 p = cam->world_to_viewport({x, 0, 0});
      EXPECT_EQ(brightness(at(p.x, p.y)) > 0.5f, x == c.expected_x) << c.what << ", at x = " << x;
    }
  }
}

}  // namespace
}  // namespace zub::test
