// The older end path in the fight scene: WinScript and ReplayScript on the game-logic object with
// their win and celebration cameras and the confetti, all hidden. Nothing in the game calls them.
#include <array>

#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fightflow/camera_script.h"
#include "fightflow/ending.h"
#include "fightflow/replay_cams.h"
#include "fightflow/replay_script.h"
#include "fightflow/round_timer.h"
#include "fightflow/start_script.h"
#include "fightflow/win_script.h"
#include "platform/render/particles.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "scenes/fight_scene_end.h"

namespace zub {
namespace {

constexpr glm::vec3 kRingLook{0, 1.9f, 0};  // chest height over the ring's centre

// Paper pieces drifting down over the ring.
Object* confetti(Scene& scene) {
  // The emitter hangs 6 units above the origin and points down in a wide cone. The object is
  // switched off before it is returned, so nothing shows until it is activated.
  Object* o = scene.create("ParticlePapers");
  o->set_position({0, 6, 0});
  auto* p = o->add<ParticleSystem>();
  p->rate = 90;
  p->direction = {0, -1, 0};
  p->cone = 70;
  p->speed = 1.5f;
  p->gravity = {0, -1.2f, 0};
  p->drag = 0.6f;
  p->lifetime = 5;
  // Equal start and end sizes keep a piece from shrinking or growing as it ages.
  p->size = p->end_size = 0.06f;
  p->flutter = 0.8f;
  p->palette = {{1, 0.82f, 0.2f, 1}, {0.9f, 0.15f, 0.15f, 1}, {1, 1, 1, 1}};
  o->set_active(false);
  return o;
}

}  // namespace

// Runs after the scene, the start script, both fighters, the camera and the HUD exist, because
// their pointers are followed here without a null check. `ending` is only read, for its replay
// cameras, which must already be in place.
void build_old_end(FightParts& parts, Ending& ending) {
  Scene& scene = *parts.scene;
  Object* logic = &parts.start->object();
  Object* computer = parts.opponent.root;
  // Filled by position, so the order must match the members of OldEndFighters. In each pair the
  // player comes first and the opponent second.
  OldEndFighters fighters{parts.touch,
                          {parts.player.input, parts.opponent.input},
                          {parts.player.health, parts.opponent.health},
                          {parts.player.animator, parts.opponent.animator},
                          computer->get<AICombat>(),
                          computer->get<AIMovement>()};

  // Both components are added before either is wired, since each keeps a pointer to the other.
  auto* win = logic->add<WinScript>();
  auto* replay = logic->add<ReplayScript>();
  win->start = parts.start;
  win->controller = parts.controller;
  win->round_timer = logic->get<RoundTimer>();
  win->replay = replay;
  win->fighters = fighters;
  win->BigBorderGO = parts.hud.bars;
  win->ButtonsGO = parts.hud.controls;
  win->OldCarema = &parts.camera->object();
  // The same object as BigBorderGO, so switching it through one field also changes what the other
  // sees.
  win->HidePlayerBorder = parts.hud.bars;
  win->WinCamera1 = finale_camera(scene, "WinCamera1", 42, false);
  aim(win->WinCamera1, {2.8f, 2.6f, 3.6f}, kRingLook);
  win->WinCamera2 = finale_camera(scene, "WinCamera2", 36, false);
  aim(win->WinCamera2, {-3.2f, 2.1f, 2.4f}, kRingLook);

  replay->start = parts.start;
  replay->controller = parts.controller;
  replay->win = win;
  replay->fighters = fighters;
  for (std::size_t i = 0; i < 3; ++i) {
    replay->ReplayCam[i] = ending.ReplayCamGO[i];
    // An empty camera slot gives a null entry here instead of a call through a null pointer.
    replay->replay_cams[i] = ending.ReplayCamGO[i] ? ending.ReplayCamGO[i]->get<ReplayCams>() : nullptr;
  }
  replay->MainCamera = &parts.camera->object();
  // Shared with WinScript, so this copy has to follow the creation of WinCamera1 above.
  replay->WinCamera1 = win->WinCamera1;
  replay->CelebrationCamPlayerWin = finale_camera(scene, "CelebrationCamPlayerWin", 40, false);
  aim(replay->CelebrationCamPlayerWin, {-1.6f, 1.7f, 3.4f}, kRingLook);
  // Mirrors the player's celebration camera through the ring's centre: x and z change sign, from
  // (-1.6, 3.4) to (1.6, -3.4), and the height stays 1.7.
  replay->CelebrationCamPlayer1Loose = finale_camera(scene, "CelebrationCamPlayer1Loose", 40, false);
  aim(replay->CelebrationCamPlayer1Loose, {1.6f, 1.7f, -3.4f}, kRingLook);
  replay->ParticlePapersGO = confetti(scene);
  replay->WhooshSounds = replay->SoundsS = parts.start->sounds;
  replay->BoxingLogo = parts.hud.logo;
}

}  // namespace zub
