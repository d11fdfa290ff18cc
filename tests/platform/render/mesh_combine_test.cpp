// Made and combined meshes: every triangle where its transform put it, facing out.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_combine.h"
#include "platform/render/shapes.h"

namespace zub {
namespace {

// Whether every triangle's winding agrees with its vertices' normals (fronts wind so that the normal is
// cross(b - a, c - a)).
bool faces_out(const Mesh& m) {
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::length(n) > 1e-6f && glm::dot(n, m.normals[a]) <= 0) return false;  // poles have no area
  }
  return true;
}

TEST(Shapes, FrontsFaceOut) {
  for (const auto& m :
       {shapes::box({1, 2, 3}), shapes::sphere(1), shapes::cylinder(0.5f, 2), shapes::plane({2, 2}, 3)})
    EXPECT_TRUE(faces_out(*m)) << m->name;
}

TEST(MeshCombine, PlacesEachEntryAndKeepsFrontsOut) {
  auto box = shapes::box({1, 1, 1});
  const CombineEntry entries[] = {
      {box.get(), glm::translate(glm::mat4(1), {5, 0, 0})},
      {box.get(), glm::scale(glm::mat4(1), {-2, 1, 1})},  // a mirror turns fronts unless corners swap
  };
  auto merged = combine_meshes(entries);
  EXPECT_EQ(merged->indices.size(), box->indices.size() * 2);
  EXPECT_EQ(merged->submesh_count(), 1u);
  EXPECT_TRUE(faces_out(*merged));
  EXPECT_NEAR(merged->bounds().max.x, 5.5f, 1e-5f);
  EXPECT_NEAR(merged->bounds().min.x, -1.0f, 1e-5f);

  auto separate = combine_meshes(entries, false);
  ASSERT_EQ(separate->submesh_count(), 2u);
  EXPECT_EQ(separate->submesh(1).first, box->indices.size());
}

TEST(MeshCombine, EntriesWithJointsBecomeOneSkinnedMesh) {
  auto ball = shapes::sphere(0.1f, 8, 4);
  const CombineEntry entries[] = {{ball.get(), glm::mat4(1), 0}, {ball.get(), glm::mat4(1), 3}};
  auto merged = combine_meshes(entries);
  ASSERT_EQ(merged->joints.size(), merged->positions.size());
  EXPECT_EQ(merged->joints.front().x, 0);
  EXPECT_EQ(merged->joints.back().x, 3);
}

}  // namespace
}  // namespace zub
