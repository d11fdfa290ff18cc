#pragma once
// A training run on the attribute screen: one ticket (or a rewarded video) starts it, the exercise
// pictures play their passes with a countdown, the panel shows each attribute's gain, and collecting
// adds the gains in five stages. The run's gains are kept only until they are collected.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace zub {

class Abillity_Script;
class Image;
class Object;
class Text;
class TrainingPoints;

// The number a countdown label shows.
class UI_Timer : public Component {
 public:
  int Counter = 5;
  void Start() override { StartSeq(); }
  void StartSeq();
  void count_down();

 private:
  void draw();
};

// One exercise: the pictures "Seq0.jpg", "Seq1.jpg", ... of a folder under the data folder, played on
// the object's image. A looping exercise plays five passes and counts them on its run.
class UI_Training_Sequence : public Component {
 public:
  bool SequenceOnStart = false;  // plays (silently) as soon as its pictures are read
  std::vector<std::shared_ptr<Sprite>> Sprite_List;
  std::shared_ptr<AudioClip> LightningBoltSound;  // at each (re)start of a pass
  int CounterInt = 0;                             // the next picture
  float Timer = 0;                                // seconds since the last picture changed
  bool Do_Not_Disable_It = false;                 // a non-looping exercise stays up at its end
  std::string SequenceFolder;                     // below the data folder
  bool LoopBool = false;                          // plays five passes
  int LoopCounter = 0;                            // passes finished
  bool PowerBool = false;  // its passes count the run's power passes, which end the run
  bool HealthBool = false, DefenceBool = false, StaminaBool = false, SpeedBool = false;
  TrainingPoints* TrainingP_Script = nullptr;
  bool DoneBool = false;     // the passes are over and the last picture stands
  UI_Timer* SeqX = nullptr;  // the countdown this exercise counts down, if any

  void Start() override;
  void Update() override;
  void BlizzardFunc();
  void PlayLightingBoltSound();

 private:
  void end_of_pass();
};

class TrainingPoints : public Component {
 public:
  Object* Training_Border_GO = nullptr;         // the panel, up from the start of a run to its collection
  Object* GlobalTraining_Tickets_GO = nullptr;  // carries the ticket label
  std::vector<Object*> ALL_Seq;                 // the countdown labels
  Text* TrainingInProgress_Text = nullptr;
  Object* CollectButtonGO = nullptr;
  Object* Watch_Btn = nullptr;     // asks for the retry video
  std::vector<Object*> Sequences;  // the exercises
  Text* PowerText = nullptr;
  Text* HealthText = nullptr;
  Text* StaminaText = nullptr;
  Text* SpeedText = nullptr;
  Text* DefenceText = nullptr;
  float PowerFloat = 0, HealthFloat = 0, StaminaFloat = 0, SpeedFloat = 0, DefenceFloat = 0;
  int StepCounterPower = 0, StepCounterHealth = 0, StepCounterStamina = 0, StepCounterSpeed = 0,
      StepCounterDefence = 0;
  Object* EndSeqOfTrainingGO = nullptr;  // carries the celebration played on collecting
  std::shared_ptr<AudioClip> Collect_Sound, AddPointsSound;
  Object* EndSoundOfTrainingGO = nullptr;  // carries the sound of the run's end
  Object* AdMAnagerGO = nullptr;           // carries the ads, for the retry video
  Object* No_Tickets = nullptr;            // shown when a run is asked for without a ticket

  void Start() override;

  void StartTraining();
  void RepeatTraining();
  void RedoTraining();
  void EndTraining();
  void CalcPower();
  void CalcHealth() { --StepCounterHealth; }
  void ClacStamina() { --StepCounterStamina; }
  void ClacSpeed() { --StepCounterSpeed; }
  void CalcDefence() { --StepCounterDefence; }

  // A run's gains are rolled and not yet collected.
  bool collectable() const { return collectable_; }

 private:
  void begin_run(bool retry);
  void roll(bool retry);
  Routine End_Of_Training();
  Routine AddPoints(std::array<float, 5> gains);
  Routine ProgressText();
  void clear_gains();
  bool collectable_ = false;
  bool running_ = false;
};

}  // namespace zub
