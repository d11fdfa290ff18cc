#pragma once
// The 3D stage of a menu that shows fighters: a camera, a warm key light with soft shadows, a cool rim
// light from behind, a low fill, and a dark podium under each fighter. Each fighter's anchor stands at a
// fraction of the screen's width and keeps its share of the screen's height whatever the screen's shape,
// although the display body grows with a wider screen.
#include <vector>

#include "platform/scene/scene.h"

namespace zub {
class Camera;
}

namespace zub::theme {

struct StageSpot {
  float screen_x = 0.5f;  // where the fighter stands, 0 the left edge and 1 the right
  float turn = 0;         // degrees about up; positive turns the fighter toward the screen's right
  bool podium = true;
};

struct StageOptions {
  std::vector<StageSpot> spots{StageSpot{}};
  // The fighter's share of the screen's height, soles to crown, at the reference height.
  float fighter_height = 0.74f;
  float floor_y = 0.1f;  // where the soles stand, from the bottom of the screen
};

struct FighterStage {
  Camera* camera = nullptr;
  std::vector<Object*> anchors;  // one per spot: hand each to a FighterDisplay
};

// The window's width over its height; 16:9 before there is a window. The screens' canvases are that
// many times 720 reference units wide.
float screen_aspect();

// Builds the stage for the window's present shape. Screens draw their frame with behind_3d set, so
// that the backdrop shows around the fighters.
FighterStage fighter_stage(Scene& scene, const StageOptions& options = {});

// Moves the camera to look at a part of the fighter at spot 0: its whole body, its face or its upper
// body, easing there over a short time.
enum class StageFocus { body, face, torso };
void focus_stage(FighterStage& stage, StageFocus focus);

}  // namespace zub::theme
