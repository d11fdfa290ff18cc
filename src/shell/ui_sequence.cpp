/*
 * Plays a numbered series of pictures on the object's image. Awake gathers the frames and leaves
 * the component disabled; BlizzardFunc rewinds and enables it, and Update then steps through the
 * list until it loops, hides the object or holds the last frame.
 */
#include "shell/ui_sequence.h"

#include <algorithm>
#include <array>

#include "platform/audio/source.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zub {

void UI_Sequence::Awake() {
  std::replace(SequenceFolder.begin(), SequenceFolder.end(), ' ', '_');
  ThisImg = object().get<Image>();
  if (!DontLoadResources) load_frames();
  // Idle until the celebration is asked for.
  set_enabled(false);
  // Must follow the disabling above, because BlizzardFunc enables the component again.
  if (SequenceOnStart) BlizzardFunc();
}

void UI_Sequence::load_frames() {
  static constexpr std::array<std::string_view, 2> pictures{".png", ".jpg"};
  for (int frame = 0; frame < kMostFrames; ++frame) {
    // A folder set as "Big Win" is read as "Big_Win/Seq0", "Big_Win/Seq1" and so on.
    const std::string name = SequenceFolder + "/Seq" + std::to_string(frame);
    // The end of the sequence is found by asking, so it is not a missing asset.
    if (!resources::find(name, pictures, true)) break;
    auto sprite = Sprite::load(name);
    if (!sprite) break;
    Sprite_List.push_back(std::move(sprite));
  }
}

void UI_Sequence::BlizzardFunc() {
  object().set_active(true);
  CounterInt = 0;
  Timer = 0;
  if (!SequenceOnStart) PlayLightingBoltSound();
  set_enabled(true);
}

void UI_Sequence::PlayLightingBoltSound() {
  auto* source = object().get<AudioSource>();
  if (!source) return;
  source->clip = LightningBoltSound;
  source->play();
}

void UI_Sequence::Update() {
  // Real time: a celebration plays on over a paused game.
  Timer += time().unscaled_delta_time;
  // Tested before the list is indexed, so an empty list never reaches the lookup below. With 3
  // frames, CounterInt is 3 once the last has been shown.
  if (CounterInt >= static_cast<int>(Sprite_List.size())) {
    if (LoopBool) {
      CounterInt = 0;
      Timer = 0;
    } else if (!Do_Not_Disable_It) {
      object().set_active(false);
    }
    return;
  }
  const float period = DontLoadResources ? kOwnFramePeriod : kBakedFramePeriod;
  if (Timer <= period) return;
  if (ThisImg) {
    ThisImg->sprite = Sprite_List[static_cast<std::size_t>(CounterInt)];
    ThisImg->set_enabled(true);
  }
  ++CounterInt;
  // Restarts from zero and drops the surplus, so an update shows at most one frame. At 0.03 s per
  // update a baked frame changes on every second update, after 0.06 s and not 0.045 s.
  Timer = 0;
}

}  // namespace zub
