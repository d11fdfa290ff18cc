/*
 * Stages roster fighters for the bake's pictures and turns the rendered result into images. A
 * caller fills a scene with dressed fighters and rim lights, then calls one of the two capture
 * functions, which draw a frame through the engine before reading the renderer's pixels back. Both
 * give an Image that write_jpeg can store. Missing fighters, bodies or clips and failed writes
 * throw instead of yielding an empty result.
 */
#include "studio.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "cutout.h"
#include "fighter/fighter_display.h"
#include "fighter/templates.h"
#include "platform/animation/animator.h"
#include "platform/animation/library.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub::bake::pictures {

// Place and yaw go on the anchor, so resetting the body's own scale leaves them alone. The
// returned body is never null.
Object* dressed_fighter(Scene& scene, const Templates& roster, const std::string& name, glm::vec3 place,
                        float yaw) {
  const FighterStats* found = roster.fighters.get(name);
  if (!found) throw std::runtime_error("pictures: no roster fighter \"" + name + "\"");
  FighterStats record = *found;
  FighterDisplay display;
  display.anchor = scene.create("Anchor " + name);
  display.anchor->set_position(place);
  display.anchor->set_euler_angles({0, yaw, 0});
  Object* body = display.show(record);
  if (!body) throw std::runtime_error("pictures: the fighter bodies are not baked");
  body->set_local_scale(glm::vec3(1));  // not fitted to a menu's screen shape
  if (auto* animator = body->get<Animator>()) animator->set_enabled(false);
  return body;
}

std::shared_ptr<const Clip> need_clip(const std::string& name, const std::string& needed_by) {
  auto c = load_clip("Clips/" + name);
  if (!c) throw std::runtime_error("pictures: no clip \"" + name + "\" for " + needed_by);
  return c;
}

Image capture_square(Engine& engine, Renderer& view) {
  engine.frame(false);
  const Bitmap shot = view.capture();
  // Centres the square on the longer side: a 1280 by 720 shot gives side 720, left 280 and bottom
  // 0. Rows reach cut_out in capture order, without the flip that capture_window makes.
  const int side = std::min(shot.width, shot.height), left = (shot.width - side) / 2;
  const int bottom = (shot.height - side) / 2;
  std::vector<unsigned char> square(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y)
    std::copy_n(&shot.rgba[(static_cast<size_t>(bottom + y) * shot.width + left) * 4], side * 4,
                &square[static_cast<size_t>(y) * side * 4]);
  return cut_out(side, side, square.data());
}

Image capture_window(Engine& engine, Renderer& view) {
  engine.frame(false);
  const Bitmap shot = view.capture();
  Image out(shot.width, shot.height, glm::vec4(0));
  // Captured rows run from the bottom up, so at height 720 output row 0 comes from captured row
  // 719.
  for (int y = 0; y < shot.height; ++y)
    std::copy_n(&shot.rgba[static_cast<size_t>(shot.height - 1 - y) * shot.width * 4], shot.width * 4,
                &out.rgba[static_cast<size_t>(y) * shot.width * 4]);
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return out;
}

void corner_rims(Scene& scene, float intensity) {
  for (float side : {-1.0f, 1.0f}) {
    Object* rim = scene.create("Rim");
    rim->set_position({side * 3, 2.5f, -3});
    rim->look_at({0, 1.3f, 0});
    auto* r = rim->add<Light>();
    r->color = side < 0 ? glm::vec3(0.9f, 0.2f, 0.15f) : glm::vec3(0.25f, 0.35f, 0.9f);
    r->intensity = intensity;
  }
}

void write_jpeg(const Image& picture, const std::filesystem::path& file, int quality) {
  // The surface borrows the picture's pixels instead of copying them, hence the const_cast. It is
  // freed before the result is checked, so a failed write does not leak it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                         picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("pictures: ") + SDL_GetError());
  const int result = IMG_SaveJPG(surface, file.string().c_str(), quality);
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("pictures: cannot write " + file.string());
}

}  // namespace zub::bake::pictures
