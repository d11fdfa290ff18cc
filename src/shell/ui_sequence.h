#pragma once
// The reward celebration: a flipbook of frames shown on the object's image, with a lightning sound.
// The frames are "Folder/Seq0", "Folder/Seq1", ... up to the first number that has no picture.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace zub {

class Image;

class UI_Sequence : public Component {
 public:
  bool SequenceOnStart = false;                      // runs as soon as the scene loads, without the sound
  std::vector<std::shared_ptr<Sprite>> Sprite_List;  // the frames; the scene's own with DontLoadResources
  std::shared_ptr<AudioClip> LightningBoltSound;
  int CounterInt = 0;              // the next frame to show
  float Timer = 0;                 // seconds since the last frame was shown
  bool Do_Not_Disable_It = false;  // the last frame stays up at the end
  std::string SequenceFolder;      // blanks read as "_"
  bool LoopBool = false;
  bool DontLoadResources = false;
  Image* ThisImg = nullptr;  // the object's own image

  // Seconds a frame stays up: the scene's own frames are slower than the baked ones.
  static constexpr float kOwnFramePeriod = 0.1f;
  static constexpr float kBakedFramePeriod = 0.045f;
  static constexpr int kMostFrames = 1000;

  // Shows the object and plays the flipbook from its first frame.
  void BlizzardFunc();
  void PlayLightingBoltSound();

  void Awake() override;
  void Update() override;

 private:
  void load_frames();
};

}  // namespace zub
