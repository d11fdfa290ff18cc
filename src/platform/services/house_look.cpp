/*
 * Small builders that the house ads assemble their screens from: overlay makes a canvas root in
 * the persistent scene, and box, fill and words add a rectangle, a colour and a text beneath it.
 */
#include "platform/services/house_look.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/services/house_ads.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub::ads::look {

Object* overlay(const std::string& name) {
  Object* root = engine().persistent_scene().create(name);
  root->add<Canvas>()->sort_order = kAdsSortOrder;
  return root;
}

bool overlay_alive(const Object* root) {
  if (root == nullptr || !has_engine()) return false;
  const auto& roots = engine().persistent_scene().roots();
  // Compares the pointer with the living scene's roots before following it, since a root from an
  // earlier engine may already be freed; the order of the two tests matters.
  return std::find(roots.begin(), roots.end(), root) != roots.end() && root->alive();
}

RectTransform* box(Object& parent, const std::string& name, glm::vec2 anchor_min, glm::vec2 anchor_max,
                   glm::vec4 margins) {
  Object* o = parent.scene().create(name);
  o->set_parent(&parent, false);
  auto* r = o->add<RectTransform>();
  r->stretch(margins);
  // Set after stretch(), so the caller's anchors are the ones that stand.
  r->anchor_min = anchor_min;
  r->anchor_max = anchor_max;
  return r;
}

Image* fill(Object& on, glm::vec4 color, bool takes_touches) {
  auto* image = on.add<Image>();
  image->color = color;
  image->raycast_target = takes_touches;
  return image;
}

Text* words(Object& parent, std::string line, FontFace face, float size, glm::vec4 color,
            glm::vec2 anchor_min, glm::vec2 anchor_max) {
  RectTransform* r = box(parent, "Words", anchor_min, anchor_max);
  auto* t = r->object().add<Text>();
  t->text = std::move(line);
  t->style.face = face;
  t->style.size = size;
  t->style.color = color;
  t->style.best_fit = true;
  // Lets a touch on the text go to what lies behind it, such as a button's fill.
  t->raycast_target = false;
  return t;
}

}  // namespace zub::ads::look
