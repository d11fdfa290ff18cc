#pragma once
// Small steps between scenes: the intermediate scene that frees memory before a heavy one, the
// versus screens' pre-fight beeps, and the quit and rematch buttons.
#include <string>

#include "platform/scene/component.h"

namespace zub {

class Object;

// The component of "EmptyScene": frees what is no longer used, waits, and goes on to the fight, or
// to the online selection when the online event picker asked for it ("Send_Multiplayer" at 1).
class ContinuenExtScene : public Component {
 public:
  std::string NextSceneString;

  static constexpr float kSettleSeconds = 0.3f;

  void Start() override;
  Routine StartLoading();
};

// Six beeps 0.8 s apart; the border shows with the fifth. Needs a PlaySingleAudio on its object.
class startsequence : public Component {
 public:
  Object* ShowUIBorderGO = nullptr;

  static constexpr float kBeepSeconds = 0.8f;
  static constexpr int kBeeps = 6;
  static constexpr int kBorderBeep = 5;

  void Start() override;
  // Starts the fight through the hub on its own object.
  void X_StartLoadLevel();

 private:
  Routine beeps();
};

class EXITgame : public Component {
 public:
  void ExitGame();
  // The rematch: the fight scene again, at once.
  void RestartLevel();
};

}  // namespace zub
