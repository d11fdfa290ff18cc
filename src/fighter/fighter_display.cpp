#include "fighter/fighter_display.h"

#include "fighter/fighter_stats.h"
#include "platform/animation/animator.h"
#include "platform/animation/library.h"
#include "platform/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

// Width over height of the picture; a wider screen shows the body larger, as the menus are laid out.
float screen_aspect() {
  const Renderer* view = renderer();
  if (!view) return kDisplayAspect;
  const glm::ivec2 size = view->window_size();
  return size.y > 0 ? float(size.x) / float(size.y) : kDisplayAspect;
}

}  // namespace

Object* FighterDisplay::show(FighterStats& record) {
  if (body) anchor->scene().destroy(body);
  body = nullptr;
  // In metres: a base-sized display of a fighter of the reference height is true to size.
  anchor->set_local_scale(glm::vec3(size / kDisplaySize * float(record.Height) / kDisplayHeight));
  auto model = Model::load("PrefabMeshes/" + record.Prefab_MeshName);
  if (!model) {
    log::warn("display: no body \"{}\" for {}", record.Prefab_MeshName, record.Name);
    return nullptr;
  }
  body = model->instantiate(anchor->scene(), anchor);
  body->set_local_scale(glm::vec3(screen_aspect() / kDisplayAspect));
  if (auto* mesh = body_mesh(*body))
    ChangeTextures(*mesh, record, *body, looks);
  else
    log::warn("display: {} has no body mesh", body->name());
  const std::string chosen = !controller.empty() ? "Controllers/" + controller
                             : opponent          ? "Controllers/SelectionAnimP2"
                                                 : "Controllers/SelectionAnimP1";
  auto* animator = body->add<Animator>(load_controller(chosen));
  animator->apply_root_motion = true;
  return body;
}

}  // namespace zub
