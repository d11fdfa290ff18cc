#include "fightflow/fighter_marks.h"

#include <string>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

std::shared_ptr<AudioClip> any(const std::vector<std::shared_ptr<AudioClip>>& takes) {
  if (takes.empty()) return nullptr;
  return takes[static_cast<std::size_t>(random().range(0, static_cast<int>(takes.size())))];
}

}  // namespace

void FighterMarks::LateUpdate() {
  if (!body)
    if (Object* mesh = object().descendant("Mesh")) body = mesh->get<SkinnedMeshRenderer>();
  if (health && body && health->display.cut_stage > shown_cuts_) {
    shown_cuts_ = health->display.cut_stage;
    if (Material* skin = body->material(0))
      skin->set_texture("_Overlay", Texture::load("Cuts/Cut" + std::to_string(shown_cuts_)));
  }
  if (!input) return;
  const int strikes = input->tally.TotalPunchesStarted + input->tally.TotalKicksStarted;
  if (strikes == strikes_) return;
  strikes_ = strikes;
  input->PunchSound1 = any(punch);
  input->PunchSound2 = any(body_punch);
  input->KickSound1 = any(kick);
  input->KickSound2 = any(heavy_kick);
}

}  // namespace zub
