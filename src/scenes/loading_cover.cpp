/*
 * Builds a canvas with two full-size panels, a clear one that blocks touches and the loading
 * screen, both hidden until something activates them. A scene calls add_loading_cover and then
 * attach, which hands the panels to its LoadLevel. The screen carries its own LoadingScreen
 * component, and the arrows built here are listed in it for lighting.
 */
#include "scenes/loading_cover.h"

#include "platform/ui/canvas.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/theme/shapes.h"
#include "shell/load_level.h"
#include "shell/loading_screen.h"

namespace zub {
namespace {

constexpr int kCoverSortOrder = 1000;
constexpr int kArrows = 5;
constexpr float kArrowPitch = 58;
// Wider than the pitch, so neighbouring arrows' boxes overlap by 84 - 58 = 26.
constexpr float kArrowSize = 84;

// A row of chevrons: dim ones always, and over each a red one that the arrows' routine lights.
void arrows(Object& parent, LoadingScreen& fill) {
  using namespace theme;
  RectTransform* row = node(parent, "Arrows");
  row->place({0.5f, 0.5f}, {0, -18}, {kArrowPitch * kArrows, kArrowSize});
  for (int i = 0; i < kArrows; ++i) {
    RectTransform* slot = node(row->object(), "Arrow");
    // The half step centres the row: x is 29, 87, 145, 203 and 261 in a width of 290.
    slot->place({0, 0.5f}, {kArrowPitch * (i + 0.5f), 0}, {kArrowSize, kArrowSize});
    icon_label(slot->object(), icon::next, kArrowSize, color::line)->raycast_target = false;
    Object& lit = filler(slot->object(), "Lit")->object();
    RectTransform* glow = node(lit, "Glow");
    glow->place({0.5f, 0.5f}, {0, 0}, {kArrowSize * 1.6f, kArrowSize * 1.6f});
    Image* light = glow->object().add<Image>();
    light->sprite = shape::glow();
    light->color = color::red * glm::vec4(1, 1, 1, 0.22f);
    light->raycast_target = false;
    icon_label(lit, icon::next, kArrowSize, color::red)->raycast_target = false;
    // Glow and red chevron are both children of this object, so one switch lights the arrow; it
    // starts dark.
    lit.set_active(false);
    // Added left to right, so the list's order is the order on screen.
    fill.LoadingArrows.push_back(&lit);
  }
}

void tip(Object& parent) {
  using namespace theme;
  RectTransform* box = node(parent, "Tip");
  box->place({0.5f, 0}, {0.5f, 0}, {0, 56}, {940, 112});
  rounded(box->object(), color::surface * glm::vec4(1, 1, 1, 0.92f), 16)->raycast_target = false;
  outlined(filler(box->object(), "Edge")->object(), color::line, 16);
  RectTransform* bar = node(box->object(), "Accent");
  bar->place({0, 0.5f}, {0, 0.5f}, {14, 0}, {5, 64});
  rounded(bar->object(), color::gold, 2)->raycast_target = false;

  // The side insets leave 940 - 32 - 878 = 30 units, the icon's own size; the word then gets 70 to
  // 120 and the tip 136 to 908.
  icon_label(box->object(), icon::info, 30, color::gold, {32, 0, 878, 0})->raycast_target = false;
  Text* word = label(box->object(), "TIP", heading(34, color::gold), {70, 0, 820, 0});
  word->style.align = {0, 0.5f};

  TextStyle line = body(26, color::text);
  line.align = {0, 0.5f};
  line.wrap = true;
  line.best_fit = true;
  line.min_size = 18;
  Text* text = label(box->object(), "", line, {136, 10, 32, 10});
  text->object().add<RandomGameTips>();
}

}  // namespace

void LoadingCover::attach(LoadLevel& hub) const {
  // Only pointers are stored, so the cover may be a temporary; the scene's objects must outlive
  // the hub's use of them.
  hub.UIBlockerGO = blocker;
  hub.LoadingScreen = screen;
}

LoadingCover add_loading_cover(Scene& scene) {
  using namespace theme;
  Object* root = scene.create("LoadingCanvas");
  root->add<Canvas>()->sort_order = kCoverSortOrder;

  LoadingCover cover;
  RectTransform* blocker = filler(*root, "UIBlocker");
  flat(blocker->object(), glm::vec4(0));  // clear, and it takes the touches
  cover.blocker = &blocker->object();

  RectTransform* screen = filler(*root, "LoadingScreen");
  Object& s = screen->object();
  flat(s, color::backdrop);  // takes the touches under it too
  backdrop(s);
  // On a height of 720 the insets leave a band of 100 units, centred 90 above the middle, which
  // clears the rule at 38.
  Text* title = label(s, "LOADING", heading(84, color::text), {0, 400, 0, 220});
  title->style.effect = TextEffect::shadow;
  title->style.effect_distance = 3;
  title->raycast_target = false;
  // A short red rule between the word and the arrows, as under every screen's title.
  RectTransform* rule = node(s, "Rule");
  rule->place({0.5f, 0.5f}, {0, 38}, {220, 3});
  flat(rule->object(), color::red * glm::vec4(1, 1, 1, 0.7f))->raycast_target = false;
  arrows(s, *s.add<LoadingScreen>());
  tip(s);
  cover.screen = &s;

  blocker->object().set_active(false);
  s.set_active(false);
  return cover;
}

}  // namespace zub
