#pragma once
// A finger on the screen as the game sees it in one frame. The mouse is a finger, and so are the
// touches that the keyboard makes.
#include <glm/glm.hpp>

namespace zub {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
  int id = 0;             // stable while the finger is down
  glm::vec2 position{0};  // window pixels from the bottom left
  glm::vec2 start{0};     // where the finger went down
  glm::vec2 delta{0};     // movement since the last frame, pixels
  TouchPhase phase = TouchPhase::began;
  bool ended() const { return phase == TouchPhase::ended; }
};

// One change of one finger, as the window, the driver or the keyboard reports it.
struct FingerEvent {
  enum class Kind { down, move, up };
  int id = 0;
  Kind kind = Kind::down;
  glm::vec2 position{0};  // window pixels from the bottom left
};

}  // namespace zub
