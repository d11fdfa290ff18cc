/*
 * Builds framed panels out of the small shapes and labels, adding children back to front. dialog
 * and notice both start from panel, then add a PanelMotion that hides them. A dialog's buttons
 * hide it directly, while a notice's button goes through Notice::Close, which also reports to
 * on_close.
 */
#include "scenes/theme/panels.h"

#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {

RectTransform* panel(Object& parent, glm::vec2 size, std::string title) {
  RectTransform* r = node(parent, "Panel");
  r->place({0.5f, 0.5f}, {0, 0}, size);
  Object& o = r->object();
  // A wide soft shadow, drawn first, sets it apart from what lies under it.
  RectTransform* drop = filler(o, "Shadow", {-10, -18, -10, -4});
  // Negative margins let the shadow reach 10 past the sides, 18 below and 4 above, so it must not
  // take the touches that fall there.
  rounded(drop->object(), {0, 0, 0, 0.35f}, 26)->raycast_target = false;
  rounded(filler(o, "Face")->object(), color::surface, 16);
  outlined(filler(o, "Edge")->object(), color::rgb(0x2A2E39), 16);
  if (!title.empty()) {
    RectTransform* head = node(o, "Title");
    head->anchor_min = {0, 1};
    head->anchor_max = {1, 1};
    head->pivot = {0.5f, 1};
    // The width is added to the anchored span: a 620 wide panel leaves 564 for the title, 28 free
    // on either side.
    head->size = {-56, 56};
    head->position = {0, -14};
    label(head->object(), std::move(title), heading(40))->style.align = {0, 0.5f};
  }
  return r;
}

namespace {

void hide_with(Button* b, PanelMotion* motion) {
  // The action keeps a bare pointer, so the motion must live as long as the button does.
  b->add_action("Dialog.Close", [motion] { motion->hide(); });
}

}  // namespace

Dialog dialog(Object& parent, std::string title, std::string message, std::string confirm_text,
              std::string cancel_text) {
  Dialog d;
  RectTransform* shade = filler(parent, "Dialog");
  flat(shade->object(), color::shade);
  d.root = &shade->object();
  RectTransform* p = panel(*d.root, {620, 320}, std::move(title));
  d.motion = d.root->add<PanelMotion>();
  d.motion->slide = {0, 0};
  // Buttons end at 24 + 64 = 88 from the bottom and the title 70 from the top, so margins of 100
  // and 80 clear both and leave 140 for the message.
  label(p->object(), std::move(message), body(24, color::text_dim), {28, 100, 28, 80})->style.wrap = true;
  d.cancel = button(p->object(), ButtonKind::secondary, std::move(cancel_text), {250, 64});
  d.cancel->object().get<RectTransform>()->place({0, 0}, {0, 0}, {28, 24}, {250, 64});
  d.confirm = button(p->object(), ButtonKind::primary, std::move(confirm_text), {250, 64});
  d.confirm->object().get<RectTransform>()->place({1, 0}, {1, 0}, {-28, 24}, {250, 64});
  hide_with(d.cancel, d.motion);
  hide_with(d.confirm, d.motion);
  return d;
}

void Notice::Close() {
  if (motion) motion->hide();
  // Runs on each call, with or without a motion.
  if (on_close) on_close();
}

Notice* notice(Object& parent, NoticeKind kind, std::string title, std::string message) {
  const bool reward = kind == NoticeKind::reward;
  const glm::vec4 accent = reward ? color::gold : color::red;
  RectTransform* r = panel(parent, {700, 150});
  r->place({0.5f, 1}, {0.5f, 1}, {0, -108}, {700, 150});
  Object& o = r->object();
  o.set_name(kind == NoticeKind::welcome ? "Welcome" : reward ? "RewardBanner" : "Hint");
  // A stripe of the accent colour down the left edge, and its icon.
  RectTransform* stripe = node(o, "Accent");
  stripe->place({0, 0.5f}, {0, 0.5f}, {0, 0}, {8, 150});
  // These anchors replace the fixed height from place(): the stripe now follows the panel, 150 -
  // 24 = 126 high.
  stripe->anchor_min = {0, 0};
  stripe->anchor_max = {0, 1};
  stripe->size = {8, -24};
  rounded(stripe->object(), accent, 4)->raycast_target = false;
  RectTransform* badge = node(o, "Badge");
  badge->place({0, 0.5f}, {0, 0.5f}, {28, 0}, {72, 72});
  // Keeps the accent's colour at 16% of its alpha; a radius of half the side makes the square a
  // circle.
  rounded(badge->object(), accent * glm::vec4(1, 1, 1, 0.16f), 36)->raycast_target = false;
  icon_label(badge->object(),
             reward                     ? icon::gift
             : kind == NoticeKind::hint ? icon::info
                                        : icon::glove,
             40, accent);
  // The left margin of 120 clears the badge, which ends at 100, and the right one of 96 clears the
  // close button, which takes 78.
  label(o, std::move(title), heading(36, reward ? color::gold : color::text), {120, 78, 96, 18})
      ->style.align = {0, 0.5f};
  Text* m = label(o, std::move(message), body(21, color::text_dim), {120, 14, 96, 68});
  m->style.align = {0, 1};
  m->style.wrap = true;

  auto* n = o.add<Notice>();
  n->motion = o.add<PanelMotion>();
  n->close = icon_button(o, icon::close, "CLOSE", {64, 64});
  n->close->object().get<RectTransform>()->place({1, 1}, {1, 1}, {-14, -14}, {64, 64});
  n->close->closes_notice = true;
  ZUB_ACTION(n->close, Notice, n, Close);
  return n;
}

}  // namespace zub::theme
