/*
 * Lays out the canvas a menu screen is built in. screen_frame makes the backdrop first, so that it
 * lies under the header and body added after it, then fills the header with the back button, title
 * and wallet. The title's width is worked out from which of these options are on. What an option
 * leaves out stays null in the returned frame, so Wallet::set may be called only on a frame that
 * has a wallet.
 */
#include "scenes/theme/screen_frame.h"

#include "scenes/theme/back_key.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/shapes.h"

namespace zub::theme {
namespace {

constexpr float header_height = 104;
constexpr float margin = 28;

// Centres a glow on a point of the parent given as fractions; the point may lie outside, as the
// spotlight's 1.05 does, just above the top edge.
Image* light(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec4 color) {
  RectTransform* r = node(parent, name);
  r->place(anchor, {0.5f, 0.5f}, {0, 0}, size);
  auto* image = r->object().add<Image>();
  image->sprite = shape::glow();
  image->color = color;
  image->raycast_target = false;
  return image;
}

Wallet wallet(Object& parent) {
  Wallet w;
  w.rect = node(parent, "Wallet");
  w.rect->place({1, 1}, {1, 1}, {-margin, -20}, {400, 64});
  Object& o = w.rect->object();
  // Here right is the distance from the wallet's right edge to the pill's, and the returned text
  // is the part that changes later.
  const auto pill = [&](const char* name, float right, char32_t glyph, glm::vec4 tint) {
    RectTransform* p = node(o, name);
    p->place({1, 0.5f}, {1, 0.5f}, {-right, 0}, {190, 56});
    rounded(p->object(), color::rgb(0x101217, 0.9f), 28)->raycast_target = false;
    outlined(filler(p->object(), "Edge")->object(), tint * glm::vec4(1, 1, 1, 0.45f), 28);
    Text* figure_label = label(p->object(), "0", figure(36), {60, 4, 20, 2});
    figure_label->style.align = {1, 0.5f};
    // Margins of 12 and 138 leave the icon 190 - 150 = 40 units, so it ends at 52, short of the
    // figure's start at 60.
    icon_label(p->object(), glyph, 32, tint, {12, 0, 138, 0});
    return figure_label;
  };
  w.gold = pill("Gold", 0, icon::coin, color::gold);
  // One pill's width of 190 plus a gap of 14; both together take 394 of the wallet's 400.
  w.second = pill("Second", 204, icon::diamond, color::silver);
  // The second amount defaults to -1, so the second pill starts hidden.
  w.set(0);
  return w;
}

}  // namespace

void Wallet::set(long gold_amount, long second_amount) {
  gold->text = figure_text(gold_amount);
  // The text sits on a child of the pill, so its parent is the pill itself, and outline and icon
  // disappear with it. Zero still shows the pill; only a negative amount hides it.
  second->object().parent()->set_active(second_amount >= 0);
  if (second_amount >= 0) second->text = figure_text(second_amount);
}

void backdrop(Object& parent) {
  RectTransform* r = filler(parent, "Backdrop");
  Image* base = flat(r->object(), color::backdrop);
  base->raycast_target = false;
  Object& o = r->object();
  light(o, "Spotlight", {0.5f, 1.05f}, {1500, 1100}, color::rgb(0x8C96B4, 0.16f));
  // Two faint beams from the rig above.
  light(o, "BeamLeft", {0.28f, 0.85f}, {260, 1100}, color::rgb(0xA0AAC8, 0.05f));
  light(o, "BeamRight", {0.72f, 0.85f}, {260, 1100}, color::rgb(0xA0AAC8, 0.05f));
  light(o, "Ringlight", {0.5f, 0.35f}, {1100, 500}, color::rgb(0xB4BED2, 0.05f));
  light(o, "Glow", {0.05f, 0.0f}, {900, 700}, color::rgb(0xD6202F, 0.16f));
  light(o, "Glow2", {1.0f, 0.1f}, {700, 520}, color::rgb(0xD6202F, 0.08f));
  // The floor darkens toward the bottom edge.
  RectTransform* floor = node(o, "Floor");
  floor->anchor_min = {0, 0};
  floor->anchor_max = {1, 0};
  floor->pivot = {0.5f, 0};
  floor->size = {0, 220};
  auto* f = floor->object().add<Image>();
  f->sprite = shape::fade_up();
  f->color = {0, 0, 0, 0.7f};
  f->raycast_target = false;
}

ScreenFrame screen_frame(Scene& scene, std::string title, FrameOptions options) {
  ScreenFrame frame;
  frame.root = scene.create("Canvas");
  frame.canvas = frame.root->add<Canvas>();
  Object& root = *frame.root;
  if (options.behind_3d) {
    // The backdrop gets a canvas of its own, drawn before the 3D view.
    Object* behind = scene.create("BackdropCanvas");
    // This canvas is a root object of its own and is not returned in the frame: hiding frame.root
    // leaves the backdrop standing.
    behind->add<Canvas>()->behind_3d = true;
    backdrop(*behind);
  } else {
    backdrop(root);
  }

  RectTransform* header = node(root, "Header");
  header->anchor_min = {0, 1};
  header->anchor_max = {1, 1};
  header->pivot = {0.5f, 1};
  header->size = {0, header_height};
  // A thin red rule under the header, fading at both ends.
  RectTransform* rule = node(header->object(), "Rule");
  rule->anchor_min = {0, 0};
  rule->anchor_max = {1, 0};
  rule->size = {-2 * margin, 2};
  flat(rule->object(), color::red * glm::vec4(1, 1, 1, 0.55f))->raycast_target = false;

  float title_left = margin;
  if (options.back) {
    frame.back = icon_button(header->object(), icon::back, "BACK", {148, 64});
    frame.back->object().get<RectTransform>()->place({0, 1}, {0, 1}, {margin, -20}, {148, 64});
    bind_back_key(*frame.back);
    // With a back button the title starts at 28 + 148 + 24 = 200 instead of 28.
    title_left += 148 + 24;
  }
  // The title takes the room between the way back and the wallet.
  const float right = options.wallet ? 400 + margin + 16 : margin;
  RectTransform* t = node(header->object(), "Title");
  t->anchor_min = {0, 1};
  t->anchor_max = {1, 1};
  t->pivot = {0, 1};
  t->position = {title_left, -16};
  // The width is added to the anchored span, so it is negative: with both options on a 1280 wide
  // canvas, 1280 - (200 + 444) = 636 is left.
  t->size = {-(title_left + right), 72};
  frame.title = t->object().add<Text>();
  frame.title->text = std::move(title);
  frame.title->style = heading(60);
  frame.title->style.align = {0, 0.5f};
  frame.title->raycast_target = false;

  if (options.wallet) frame.wallet = wallet(header->object());

  // The top margin is the header's 104 plus a gap of 12.
  frame.body = filler(root, "Body", {margin, margin, margin, header_height + 12});
  return frame;
}

}  // namespace zub::theme
