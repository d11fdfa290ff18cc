#pragma once
// What the editor's pages do to the shown body: textures by asset path (a missing one is logged and
// set as none), blend shapes that the worn parts follow, and the body's scale.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace zub {

class Material;
class Object;
class SkinnedMeshRenderer;

namespace editor {

inline constexpr int kFatShape = 2;
inline constexpr int kMuscleShape = 3;
inline constexpr int kAfroShape = 5;
inline constexpr int kChineseShape = 6;

void set_texture(Material* material, std::string_view property, std::string_view folder,
                 std::string_view name);
// Sets a body shape and makes the hair, beard and shorts follow it.
void set_body_shape(SkinnedMeshRenderer& body, const Object& model, int index, float weight);
// Colours the plain and the skinned mesh of a part, where it has them.
void tint_part(Object& part, glm::vec4 colour);

}  // namespace editor
}  // namespace zub
