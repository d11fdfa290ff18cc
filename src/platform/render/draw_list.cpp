/*
 * Walks the object trees of the given scenes depth first and sorts what it finds into the lists of
 * one picture. Bone matrices of all skinned meshes share one array, and each item keeps its start
 * and count in it. The lists hold raw pointers to components, so they are good only while those
 * objects live.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace zub {
namespace {

void visit(Object& o, DrawList& list) {
  // Returning here also skips the children: an inactive object hides its whole subtree.
  if (!o.active_self()) return;
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    Component* raw = c.get();
    if (auto* r = dynamic_cast<MeshRenderer*>(raw)) {
      if (!r->mesh || r->mesh->indices.empty()) continue;
      DrawItem item;
      item.renderer = r;
      item.layer = o.layer();
      auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r);
      if (skinned && !skinned->bones.empty() && !r->mesh->inverse_bind.empty()) {
        item.skinned = true;
        // An index, not a pointer, because the array may move as it grows.
        item.first_bone = list.bones.size();
        // Bones past max_bones are dropped.
        item.bone_count = std::min(skinned->bones.size(), std::size_t(max_bones));
        for (std::size_t i = 0; i < item.bone_count; ++i) {
          const Object* bone = skinned->bones[i];
          // A missing bone follows the mesh's own object, which keeps later bones at their index.
          const glm::mat4 at = bone ? bone->world_matrix() : o.world_matrix();
          list.bones.push_back(i < r->mesh->inverse_bind.size() ? at * r->mesh->inverse_bind[i] : at);
        }
      } else {
        item.model = o.world_matrix();
      }
      item.bounds = r->world_bounds();
      list.items.push_back(item);
    } else if (auto* cam = dynamic_cast<Camera*>(raw)) {
      list.cameras.push_back(cam);
    } else if (auto* light = dynamic_cast<Light*>(raw)) {
      list.lights.push_back(light);
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(raw)) {
      if (ps->alive()) list.particles.push_back(ps);
    }
  }
  for (Object* child : o.children()) visit(*child, list);
}

}  // namespace

void DrawList::gather(std::initializer_list<Scene*> scenes) {
  cameras.clear();
  lights.clear();
  items.clear();
  bones.clear();
  particles.clear();
  // Otherwise the last picture's fog and ambient light would stay when no scene brings settings.
  settings = {};
  for (Scene* s : scenes) {
    if (!s) continue;
    for (Object* root : s->roots()) visit(*root, *this);
    if (auto* found = s->find_extension<RenderSettings>()) settings = *found;
  }
  // Stable, so cameras of equal depth keep their order in the scenes.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // The key light (the first with shadows) comes first; then the other directional lights.
  std::stable_sort(lights.begin(), lights.end(), [](Light* a, Light* b) {
    // A point light, a plain directional and a shadowed directional rank 2, 1 and 0, so they come
    // out reversed.
    auto rank = [](Light* l) { return l->kind == LightKind::directional ? (l->shadows ? 0 : 1) : 2; };
    return rank(a) < rank(b);
  });
}

}  // namespace zub
