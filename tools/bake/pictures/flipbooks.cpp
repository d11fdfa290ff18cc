/*
 * Bakes picture sequences of a gold burst, with a posed fighter in front of it when the book names
 * a clip. The settings are read and checked before the engine starts, then one scene, camera and
 * dressed fighter serve the whole run. A book with a clip takes two passes: its poses are drawn
 * against the key colour and measured together, then cut with one shared box and laid over the
 * burst of the same moment. A book without a clip skips the renderer and writes the burst alone.
 */
#include "flipbooks.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "clip_pose.h"
#include "content_file.h"
#include "cutout.h"
#include "fighter/templates.h"
#include "output_folder.h"
#include "platform/animation/clip.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "studio.h"

namespace zub::bake::pictures {
namespace {

constexpr int kDrawn = 640;
constexpr glm::vec3 kGold{1.0f, 0.78f, 0.25f};
constexpr float kFigureShare = 0.8f;  // of the picture's height, the fighter at his tallest

// `from` and `to` are seconds of the clip, shown by the first and the last picture. With an empty
// `clip` they pick nothing.
struct Flipbook {
  std::string name, clip;
  float from = 0, to = 1;
  int sparks = 0;
};

// A soft disc of gold behind him that swells and fades, and sparks flying out from his middle.
Image burst(int size, float t, int sparks, unsigned seed) {
  // `t` runs from 0 to 1 over the book. The glow's radius grows from 0.28 to 0.38 of the side
  // while its strength falls from 0.55 to 0.22.
  Image out(size, size, glm::vec4(0));
  const glm::vec2 middle(size / 2.0f, size * 0.45f);
  const float glow = size * (0.28f + 0.1f * t), glow_alpha = 0.55f * (1 - 0.6f * t);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = glm::length(glm::vec2(x, y) - middle) / glow;
      if (d < 1) out.set(x, y, glm::vec4(kGold, glow_alpha * (1 - d) * (1 - d)));
    }
  // Each spark leaves at its own angle and speed: a small four-pointed star that dims as it goes.
  for (int k = 0; k < sparks; ++k) {
    // The seed comes in by value, so each call with the same seed replays the same numbers: a
    // spark keeps its angle and speed from picture to picture, and `t` alone moves it. Unsigned
    // arithmetic wraps on overflow, as the generator needs.
    seed = seed * 1103515245u + 12345u;
    const float angle = 6.2831853f * float(seed % 1000) / 1000.0f;
    seed = seed * 1103515245u + 12345u;
    const float speed = 0.3f + 0.2f * float(seed % 100) / 100.0f;
    // The square root makes sparks burst out and then slow: at t = 0.25 they are already half way.
    const float reach = size * speed * std::sqrt(t), star = size * (0.03f + 0.02f * (1 - t));
    const glm::vec2 at = middle + reach * glm::vec2(std::cos(angle), std::sin(angle));
    // At t = 1 this is 0, so the last picture shows the glow without sparks.
    const float fade = 1 - t * t;
    for (int y = int(at.y - star); y <= int(at.y + star); ++y)
      for (int x = int(at.x - star); x <= int(at.x + star); ++x) {
        // A star near the edge reaches past the picture, so those pixels are skipped.
        if (x < 0 || y < 0 || x >= size || y >= size) continue;
        const glm::vec2 d = glm::abs(glm::vec2(x, y) - at) / star;
        // The product term is 0 along the axes and large between them, which pinches the star into
        // points: it reaches d = 1 along an axis, but on the diagonal it ends at 0.25, where 1 -
        // 0.75 - 0.25 = 0.
        const float shape = 1 - std::sqrt(d.x * d.y) * 3 - std::max(d.x, d.y);
        if (shape <= 0) continue;
        const glm::vec4 below = out.at(x, y), spark(glm::mix(kGold, glm::vec3(1), 0.5f), shape * fade);
        out.set(x, y,
                glm::vec4(glm::mix(glm::vec3(below), glm::vec3(spark), spark.w),
                          spark.w + below.w * (1 - spark.w)));
      }
  }
  return out;
}

}  // namespace

void bake_flipbooks(const std::filesystem::path& content, const std::filesystem::path& out) {
  const ContentFile file(content / "pictures" / "flipbooks.yaml");
  const YAML::Node& root = file.root();
  file.only_keys(root, {"size", "frames", "fighter", "flipbooks"});
  const int size = static_cast<int>(file.number(root, "size", 32, 1024));
  // At least 2, because the progress below divides by `frames - 1`.
  const int frames = static_cast<int>(file.number(root, "frames", 2, 200));
  std::vector<Flipbook> books;
  for (const YAML::Node& b : file.need(root, "flipbooks")) {
    file.only_keys(b, {"name", "clip", "from", "to", "sparks"});
    books.push_back({file.text(b, "name"), file.text_or(b, "clip", ""), file.number_or(b, "from", 0, 0, 60),
                     file.number_or(b, "to", 1, 0, 60),
                     static_cast<int>(file.number_or(b, "sparks", 0, 0, 200))});
    // The defaults count here too: a book that gives "from" as 1.5 and no "to" fails, since "to"
    // is then 1.
    if (books.back().to <= books.back().from) file.fail(b, "\"to\" must come after \"from\"");
  }
  const Templates roster = load_templates(content);
  // The last argument 0 keeps a driver already set in the environment. This has to come before the
  // window is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(out);
  Engine engine;
  Renderer view(engine, WindowOptions{"flipbooks", {kDrawn * 4 / 3, kDrawn}, false});
  Engine::register_scene("Flipbooks", [](Scene&) {});
  engine.load_scene_now("Flipbooks");
  Scene& scene = *engine.active_scene();
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.45f, 0.42f, 0.38f};
  settings.ambient_ground = {0.18f, 0.14f, 0.1f};
  Object* key = scene.create("Key");
  key->set_position({1.5f, 4, 4});
  key->look_at({0, 1, 0});
  key->add<Light>()->intensity = 1.2f;
  Object* rim = scene.create("Rim");
  rim->set_position({-2, 3, -3});
  rim->look_at({0, 1.2f, 0});
  auto* gold = rim->add<Light>();
  gold->color = kGold;
  gold->intensity = 1.0f;
  Object* eye = scene.create("Camera");
  eye->set_position({0.8f, 1.25f, 5.6f});
  eye->look_at({0, 1.05f, 0});
  auto* camera = eye->add<Camera>();
  camera->field_of_view = 30;
  camera->clear_color = glm::vec4(kKey, 1);
  Object* fighter = dressed_fighter(scene, roster, file.text(root, "fighter"), {0, 0, 0}, 10);
  sheet::ClipPose pose(*fighter);

  for (const Flipbook& b : books) {
    OutputFolder folder(out / "Flipbooks", b.name);
    // Fixed for the whole book, so the sparks fly on smoothly from one picture to the next and a
    // new bake repeats them.
    const unsigned seed = 7u + unsigned(b.name.size());
    // A burst alone, for a screen whose own fighter stands in it.
    if (b.clip.empty()) {
      for (int n = 0; n < frames; ++n)
        write_png(burst(size, float(n) / float(frames - 1), b.sparks, seed),
                  folder.file(fmt::format("Seq{}", n), ".png"));
      folder.write_index();
      continue;
    }
    const auto motion = need_clip(b.clip, "the flipbook " + b.name);
    std::vector<Image> drawn;
    for (int n = 0; n < frames; ++n) {
      // Both ends are included: 5 frames from 1 to 2 show 1, 1.25, 1.5, 1.75 and 2 seconds.
      pose.apply(*motion, b.from + (b.to - b.from) * float(n) / float(frames - 1));
      drawn.push_back(capture_square(engine, view));
    }
    // One frame for the whole book, so that he stays in place: round his reach over every picture.
    Box box;
    for (const Image& d : drawn) {
      const Box c = coverage(d);
      // An empty picture has a box at 0, 0, which would drag the shared box to the corner.
      if (c.width == 0) continue;
      if (box.width == 0) {
        box = c;
        continue;
      }
      // The far edges are taken before x and y move. With x 100, width 50 joined to x 80, width
      // 40, the right edge is 150 and the new width 70; moving x first would lose 20 pixels.
      const int x1 = std::max(box.x + box.width, c.x + c.width),
                y1 = std::max(box.y + box.height, c.y + c.height);
      box.x = std::min(box.x, c.x), box.y = std::min(box.y, c.y);
      box.width = x1 - box.x, box.height = y1 - box.y;
    }
    // Room round him for the burst.
    const int grow = static_cast<int>(box.height * (1 / kFigureShare - 1) / 2);
    // A box 400 high grows by 50 on each side to 500, of which he fills 0.8.
    box = {box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow};
    for (int n = 0; n < frames; ++n) {
      // No margin, as the box already holds the room round him.
      const Image figure = fit_square(drawn[static_cast<size_t>(n)], box, size, 0);
      const Image back = burst(size, float(n) / float(frames - 1), b.sparks, seed);
      write_png(over(figure, back), folder.file(fmt::format("Seq{}", n), ".png"));
    }
    folder.write_index();
  }
}

}  // namespace zub::bake::pictures
