/*
 * Provides the banner as two parts: HouseBanner, which the game holds, and BannerStrip, a
 * component in the persistent scene. show() and hide() only set the wanted flag; each LateUpdate
 * then gathers the visible buttons and texts, asks banner_slot for a free edge, and moves or hides
 * the strip. The component sits on the overlay root and not on the strip, so it keeps running
 * while the strip is inactive and can bring it back.
 */
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/services/house_ads.h"
#include "platform/services/house_look.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/query.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub::ads {

namespace {

// Keeps the strip where no control of the screen under it lies, or out of sight while none is free.
class BannerStrip : public Component {
 public:
  BannerPosition preferred = BannerPosition::bottom;
  bool wanted = false;
  RectTransform* strip = nullptr;

  void LateUpdate() override {
    const Renderer* view = renderer();
    if (!wanted || view == nullptr) return strip->object().set_active(false);
    const glm::ivec2 window = view->window_size();
    // Turns reference units into window pixels, the unit of the control boxes: at a scale of 1.5
    // the 44 units become 66 pixels.
    const float scale = object().get<Canvas>()->scale_for(window);
    std::vector<Box> controls;
    for (const auto& b : ui::visible_buttons(true))
      if (!b.button || !b.button->object().is_descendant_of(object()))
        controls.push_back({b.rect.x, b.rect.y, b.rect.w, b.rect.h});
    // Nor does it hide any words of the screen; its own words lie inside it.
    const Rect own = strip->object().active_in_hierarchy() ? strip->screen_rect() : Rect{};
    // Without this test the banner's own words would block its slot and drive it away. One pixel
    // of slack absorbs rounding, and a hidden strip has zero width, so nothing counts as its own.
    const auto inside_own = [&own](const Rect& r) {
      return own.w > 0 && r.x >= own.x - 1 && r.y >= own.y - 1 && r.x + r.w <= own.x + own.w + 1 &&
             r.y + r.h <= own.y + own.h + 1;
    };
    for (const auto& t : ui::visible_texts())
      if (t.rect.w > 0 && !inside_own(t.rect)) controls.push_back({t.rect.x, t.rect.y, t.rect.w, t.rect.h});
    const auto slot = banner_slot(static_cast<float>(window.y), kBannerHeight * scale, preferred, controls);
    strip->object().set_active(slot.has_value());
    if (!slot) return;
    // The slot is either 0 or the window height less the strip, such as 1080 - 66 = 1014, so this
    // tells the two edges apart.
    const bool bottom = slot->y < 1;
    strip->anchor_min = {0, bottom ? 0.0f : 1.0f};
    strip->anchor_max = {1, bottom ? 0.0f : 1.0f};
    // The pivot lies on the same edge as the anchors, so the strip extends inward from it.
    strip->pivot = {0.5f, bottom ? 0.0f : 1.0f};
    strip->position = {0, 0};
    strip->size = {0, kBannerHeight};
  }
};

class HouseBanner : public Banner {
 public:
  explicit HouseBanner(BannerPosition position) : position_(position) {}
  ~HouseBanner() override {
    // The root may have gone with an earlier engine, so it is touched only after current() has
    // found it in the scene.
    if (current()) root_->scene().destroy(root_);
  }
  void load() override {
    if (current() || !has_engine()) return;
    root_ = look::overlay("HouseBanner");
    screen_ = root_->add<BannerStrip>();
    screen_->preferred = position_;
    screen_->strip = look::box(*root_, "Strip", {0, 0}, {1, 0});
    Object& strip = screen_->strip->object();
    look::fill(strip, glm::vec4(0.05f, 0.055f, 0.07f, 0.94f));
    RectTransform* edge = look::box(strip, "Edge", {0, 1}, {1, 1}, {0, -2, 0, 0});
    look::fill(edge->object(), look::red * glm::vec4(1, 1, 1, 0.8f));
    look::words(strip, "ZUB", FontFace::heading, 28, look::red, {0.02f, 0}, {0.1f, 1});
    Text* line = look::words(strip, "New Thai gloves and shorts in the store  -  train, boost, fight",
                             FontFace::text_bold, 20, look::text, {0.11f, 0}, {0.98f, 1});
    line->style.align = {0, 0.5f};
    // Stays hidden until LateUpdate has found a free edge for it.
    strip.set_active(false);
  }
  void show() override {
    // Also rebuilds a banner whose engine has gone. Without an engine load() does nothing, hence
    // the second check.
    if (!current()) load();
    if (current()) screen_->wanted = true;
  }
  void hide() override {
    if (current()) screen_->wanted = false;
  }
  // Tells whether the banner is wanted; it stays true while the strip is hidden for lack of a free
  // edge.
  bool shown() const override { return current() && screen_->wanted; }

 private:
  // Its strip belongs to the running engine; one made under an earlier engine is gone with it.
  bool current() const { return look::overlay_alive(root_); }
  BannerPosition position_;
  Object* root_ = nullptr;
  BannerStrip* screen_ = nullptr;
};

}  // namespace

std::shared_ptr<Banner> HouseDisplayAds::create_banner(std::string_view, BannerPosition position) {
  return std::make_shared<HouseBanner>(position);
}

}  // namespace zub::ads
