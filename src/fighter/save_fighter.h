#pragma once
// A holder that scenes keep for their test fighter; it does nothing.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

struct Save_Fighter : Component {
  Object* Player1_Test_GO = nullptr;
  std::vector<std::string> All_Your_Fighters_ON_Start;
  std::string Test;
};

}  // namespace zub
