/*
 * Plays a folder of numbered pictures on an Image and, when looping, repeats them for the passes
 * of a training run. Start loads the pictures, BlizzardFunc resets the counters, and Update steps
 * through the list until end_of_pass credits the attributes and rewinds. CounterInt holds the next
 * picture to show, and DoneBool stops the stepping.
 */
#include <fstream>
#include <iterator>

#include "platform/audio/source.h"
#include "platform/device/data_folder.h"
#include "platform/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "progression/training_frames.h"
#include "progression/training_points.h"
#include "progression/training_rules.h"

namespace zub {

void UI_Training_Sequence::Start() {
  // Every picture is read at once, before the first is drawn; a run restarts them without reading.
  // Downloaded pictures come first; until there are any, the game's own stand in.
  std::filesystem::path root = data_folder();
  std::error_code ec;
  // Picture 0 alone decides which root serves the whole folder, so the two sets are not mixed.
  // With ec passed, a failed check counts as absent instead of throwing.
  if (!std::filesystem::is_regular_file(training_frame_file(root, SequenceFolder, 0), ec))
    root = resources::root() / kPackagedTrainingFolder;
  for (int n = 0; n < kMostTrainingFrames; ++n) {
    const auto file = training_frame_file(root, SequenceFolder, n);
    std::ifstream in(file, std::ios::binary);
    // The first number missing ends the list, so the files must run on from 0 without a gap.
    if (!in) break;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto texture = Texture::decode(bytes, file.string());
    if (!texture) {
      log::warn("training: {} is not a picture", file.string());
      break;
    }
    Sprite_List.push_back(Sprite::whole(std::move(texture)));
  }
  if (SequenceOnStart) BlizzardFunc();
}

void UI_Training_Sequence::BlizzardFunc() {
  object().set_active(true);
  Timer = 0;
  CounterInt = 0;
  LoopCounter = 0;
  DoneBool = false;
  if (!SequenceOnStart) PlayLightingBoltSound();
}

void UI_Training_Sequence::PlayLightingBoltSound() {
  if (!LightningBoltSound) return;
  if (auto* source = object().get<AudioSource>()) source->play_one_shot(LightningBoltSound);
}

void UI_Training_Sequence::Update() {
  if (DoneBool) return;
  if (CounterInt < static_cast<int>(Sprite_List.size())) {
    Timer += time().delta_time;
    if (Timer > kFramePeriod) {
      if (auto* image = object().get<Image>()) {
        image->sprite = Sprite_List[static_cast<std::size_t>(CounterInt)];
        image->set_enabled(true);
      }
      // Set to zero, not reduced by the period, so a slow update still shows one picture and skips
      // none. 48 pictures take at least 48 * 0.05 = 2.4 seconds.
      Timer = 0;
      ++CounterInt;
    }
    return;
  }
  if (LoopBool) return end_of_pass();
  if (!Do_Not_Disable_It) object().set_active(false);
}

void UI_Training_Sequence::end_of_pass() {
  ++LoopCounter;
  if (TrainingP_Script != nullptr) {
    if (PowerBool) TrainingP_Script->CalcPower();
    if (HealthBool) TrainingP_Script->CalcHealth();
    if (StaminaBool) TrainingP_Script->ClacStamina();
    if (SpeedBool) TrainingP_Script->ClacSpeed();
    if (DefenceBool) TrainingP_Script->CalcDefence();
  }
  // Passes one to four rewind and count down; the fifth sets DoneBool instead, so five passes
  // bring four countdowns.
  if (LoopCounter < kTrainingPasses) {
    CounterInt = 0;
    Timer = 0;
    if (SeqX != nullptr) SeqX->count_down();
    PlayLightingBoltSound();
  } else {
    DoneBool = true;
  }
}

}  // namespace zub
