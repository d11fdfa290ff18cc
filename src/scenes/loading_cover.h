#pragma once
// What covers a menu while the hub changes scene: an input blocker, and the loading screen with its
// filling arrows and the next tip. Every menu scene adds both with one call and hands them to its hubs.
#include "platform/scene/scene.h"

namespace zub {

class LoadLevel;

struct LoadingCover {
  Object* blocker = nullptr;  // a clear panel that takes every touch
  Object* screen = nullptr;   // the loading screen
  // Makes the hub show these.
  void attach(LoadLevel& hub) const;
};

// Both hidden, on a canvas above every other.
LoadingCover add_loading_cover(Scene& scene);

}  // namespace zub
