/*
 * Polls the fighter's health and strike tally in each LateUpdate, putting the current cut texture
 * on his skin and choosing his strike sounds.
 */
#include "fightflow/fighter_marks.h"

#include <string>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// The takes in turn: no two strikes in a row sound alike, and the fight's random draws are left alone.
std::shared_ptr<AudioClip> take(const std::vector<std::shared_ptr<AudioClip>>& takes, int strike) {
  if (takes.empty()) return nullptr;
  // With three takes, strike 7 gives index 1 and strike 8 index 2; a single take repeats every
  // time.
  return takes[static_cast<std::size_t>(strike) % takes.size()];
}

}  // namespace

void FighterMarks::LateUpdate() {
  if (!body)
    if (Object* mesh = object().descendant("Mesh")) body = mesh->get<SkinnedMeshRenderer>();
  // Stages only climb: a lower cut_stage later leaves the shown texture in place.
  if (health && body && health->display.cut_stage > shown_cuts_) {
    shown_cuts_ = health->display.cut_stage;
    if (Material* skin = body->material(0))
      skin->set_texture("_Overlay", Texture::load("Cuts/Cut" + std::to_string(shown_cuts_)));
  }
  if (!input) return;
  const int strikes = input->tally.TotalPunchesStarted + input->tally.TotalKicksStarted;
  if (strikes == strikes_) return;
  strikes_ = strikes;
  input->PunchSound1 = take(punch, strikes);
  input->PunchSound2 = take(body_punch, strikes);
  input->KickSound1 = take(kick, strikes);
  input->KickSound2 = take(heavy_kick, strikes);
}

}  // namespace zub
