#pragma once
// The fight poster of every versus screen but the career's, wired to the versus screen's component:
// with browsing (the quick fight) each side has its class tabs and arrows under its card; the online
// screen names the fighters' countries from their codes.
#include <string>

#include "scenes/versus_poster.h"

namespace zub {

class SelectionScene;

struct VersusScreenOptions {
  std::string title;
  bool browse = false;
  bool online = false;
};

struct VersusScreen {
  VersusPoster poster;
  SelectionScene* selection = nullptr;
};

VersusScreen versus_screen(Scene& scene, const VersusScreenOptions& options);

}  // namespace zub
