#pragma once
// The frame of every menu screen: the arena backdrop, the way back at the top left with the title
// beside it, the wallet at the top right, and the body between them.
#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace zub::theme {

struct Wallet {
  RectTransform* rect = nullptr;
  Text* gold = nullptr;
  Text* second = nullptr;  // the second currency; hidden when the screen shows one
  void set(long gold_amount, long second_amount = -1);
};

struct ScreenFrame {
  Canvas* canvas = nullptr;
  Object* root = nullptr;
  RectTransform* body = nullptr;  // below the header, with the screen's margins
  Button* back = nullptr;  // bind the way back with ZUB_ACTION (the back key presses it); none without one
  Text* title = nullptr;
  Wallet wallet;
};

struct FrameOptions {
  bool back = true;
  bool wallet = true;
  // A 3D fighter lit in the middle: the backdrop then lies on a canvas of its own behind the 3D view,
  // whose camera keeps what is drawn (theme/fighter_stage.h).
  bool behind_3d = false;
};

ScreenFrame screen_frame(Scene& scene, std::string title, FrameOptions options = {});
// The backdrop alone: near black, a spotlight from above, a red glow low down, a darker floor.
void backdrop(Object& parent);

}  // namespace zub::theme
