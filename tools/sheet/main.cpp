// zub-sheet: draws baked clips on the real skinned fighter as strips of frames, from the side and from the
// front, with a standing partner as the target, and marks the frames where events fire.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "clip_pose.h"
#include "lineup.h"
#include "platform/animation/library.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "sheet_image.h"

namespace {

using namespace zub;

constexpr glm::ivec2 kCell{240, 300};
const glm::u8vec3 kStrike{220, 30, 30}, kOtherEvent{40, 90, 220};

// The frame times of a clip: evenly spread, and every event's own time.
std::vector<float> frame_times(const Clip& clip, int count) {
  // The even times include both ends: a 1.4 s clip with a count of 8 gives 0, 0.2, 0.4 and so on
  // up to 1.4.
  std::vector<float> times;
  for (int i = 0; i < count; ++i) times.push_back(clip.duration * static_cast<float>(i) / (count - 1));
  for (const ClipEvent& e : clip.events) times.push_back(e.time);
  std::sort(times.begin(), times.end());
  // Merging needs the sorted order, since unique compares each time only with the last one kept.
  // An event at 0.205 s merges into a frame at 0.2 s, and main matches events to frames with the
  // same 0.01 s window, so the event is still marked there.
  times.erase(
      std::unique(times.begin(), times.end(), [](float a, float b) { return std::abs(a - b) < 0.01f; }),
      times.end());
  return times;
}

// Both views share one field of view and background, so their rows look alike; main places the
// cameras anew for each frame.
Camera* add_camera(Scene& scene, const char* name) {
  Object* o = scene.create(name);
  auto* c = o->add<Camera>();
  c->field_of_view = 42;
  c->clear_color = {0.82f, 0.84f, 0.86f, 1};
  return c;
}

// At a strike frame: each hand's and foot's distance from the partner's head and from the line of his
// trunk, metres between the joints (the surfaces are nearer by the two bodies' thickness).
void print_reach(Object& fighter, Object& partner, const std::string& clip, float t) {
  auto at = [](Object& body, const char* bone) {
    Object* o = body.descendant(bone);
    return o ? o->position() : glm::vec3(0);
  };
  const glm::vec3 head = at(partner, "Bip001 Head"), low = at(partner, "Bip001 Spine"),
                  high = at(partner, "Bip001 Neck");
  for (const char* end : {"Bip001 L Hand", "Bip001 R Hand", "Bip001 L Foot", "Bip001 R Foot"}) {
    const glm::vec3 p = at(fighter, end), line = high - low;
    // u is how far along the trunk the nearest point lies, 0 at the spine joint and 1 at the neck.
    // With an upright trunk from 1.0 to 1.5 m, a hand at 1.2 m gives 0.4, while one at 1.8 m is
    // clamped to 1 and measured from the neck.
    const float u = std::clamp(glm::dot(p - low, line) / glm::dot(line, line), 0.0f, 1.0f);
    std::printf("%s %.2f s %s: head %.2f m, trunk %.2f m\n", clip.c_str(), t, end, glm::length(p - head),
                glm::length(p - (low + u * line)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws baked clips on the fighter as strips of frames from the side and the front."};
  std::vector<std::string> clips;
  std::string assets = "build/assets", out = "sheet.png";
  float distance = 0.85f;
  int count = 8;
  std::vector<std::string> lineup;
  std::string content = "content";
  app.add_option("clips", clips, "clip names, as in Clips/; LEAD+PARTNER plays a paired move on both");
  app.add_option("--lineup", lineup, "roster fighters to draw side by side in their menu idle instead");
  app.add_option("--content", content, "the content folder, for the roster");
  app.add_option("--assets", assets, "the baked assets folder");
  app.add_option("--out", out, "the PNG to write");
  app.add_option("--distance", distance, "metres from root to root of the partner");
  app.add_option("--frames", count, "evenly spread frames per clip, besides the event frames");
  bool reach = false;
  app.add_flag("--reach", reach, "print where each hand and foot is at every strike, against the partner");
  CLI11_PARSE(app, argc, argv);

  // The root is set before either mode starts, because the model and clips below are loaded by
  // names relative to the assets.
  resources::set_root(assets);
  // The line-up makes its own engine and window, so it branches off before the ones below exist,
  // and any clip names given with it are ignored.
  if (!lineup.empty()) return sheet::draw_lineup(lineup, content, out) ? 0 : 1;
  if (clips.empty()) {
    std::fprintf(stderr, "zub-sheet: name clips or --lineup fighters\n");
    return 1;
  }
  Engine engine;
  Renderer view{engine, WindowOptions{"zub-sheet", kCell, false}};
  Engine::register_scene("Sheet", [](Scene&) {});
  engine.load_scene_now("Sheet");
  Scene& scene = *engine.active_scene();
  const auto model = Model::load("PrefabMeshes/Base");
  if (!model) {
    std::fprintf(stderr, "zub-sheet: no fighter model under %s\n", assets.c_str());
    return 1;
  }
  Object* fighter = model->instantiate(scene);
  Object* partner = model->instantiate(scene);
  partner->set_position({0, 0, distance});
  partner->set_euler_angles({0, 180, 0});
  // The poses are taken after the partner is placed and turned, because ClipPose remembers the
  // instance itself as well as its bones. Taken earlier, every reset would put the partner back
  // where it was created.
  sheet::ClipPose fighter_pose(*fighter), partner_pose(*partner);
  const auto stance = load_clip("Clips/Stance");
  if (stance) partner_pose.apply(*stance, 0);

  Object* floor = scene.create("Canvas");
  auto canvas = std::make_shared<Material>(Shading::lit);
  canvas->set_color("_Color", {0.55f, 0.57f, 0.6f, 1});
  floor->add<MeshRenderer>(shapes::plane({8, 8}), std::vector{canvas});
  Object* sun = scene.create("Sun");
  sun->look_at({-0.5f, -1, -0.4f});
  sun->add<Light>();
  Camera* side = add_camera(scene, "Side");
  Camera* front = add_camera(scene, "Front");

  // These three lists run in step with clips, one entry each; partners holds null where the entry
  // names no partner clip.
  std::vector<std::shared_ptr<const Clip>> loaded, partners;
  std::vector<std::vector<float>> times;
  size_t columns = 0;
  for (const std::string& entry : clips) {
    const size_t plus = entry.find('+');
    // Without a plus, substr runs to the end and takes the whole entry.
    const std::string name = entry.substr(0, plus);
    auto clip = load_clip("Clips/" + name);
    std::shared_ptr<const Clip> partner_clip;
    if (plus != std::string::npos) partner_clip = load_clip("Clips/" + entry.substr(plus + 1));
    // Every clip is loaded before any frame is drawn, so one missing name ends the run without a
    // sheet.
    if (!clip || (plus != std::string::npos && !partner_clip)) {
      std::fprintf(stderr, "zub-sheet: no clip \"%s\"\n", entry.c_str());
      return 1;
    }
    partners.push_back(partner_clip);
    times.push_back(frame_times(*clip, count));
    columns = std::max(columns, times.back().size());
    loaded.push_back(std::move(clip));
  }
  // One frame is drawn just to learn the size of a captured picture, which then sets the cell
  // size.
  engine.frame(false);
  const Bitmap first = view.capture();
  // Each clip takes two rows, side above front, so the second clip fills rows 2 and 3. The clip
  // with the most frame times sets the number of columns.
  sheet::SheetImage sheet(static_cast<int>(columns), static_cast<int>(2 * clips.size()),
                          {first.width, first.height});
  for (size_t c = 0; c < loaded.size(); ++c) {
    for (size_t f = 0; f < times[c].size(); ++f) {
      const float t = times[c][f];
      // Clips that leave the legs to the layer below play over the stance, as in the fight.
      if (stance) fighter_pose.apply(*stance, t);
      // The rest pose is restored only when there is no stance; otherwise the reset would wipe out
      // the stance just laid down.
      fighter_pose.apply(*loaded[c], t, !stance);
      // An unpaired partner is held at the start of the stance, while a paired one moves through
      // it together with the fighter.
      if (stance) partner_pose.apply(*stance, partners[c] ? t : 0);
      if (partners[c]) partner_pose.apply(*partners[c], t, !stance);
      const glm::vec3 root = fighter->child("Bip001") ? fighter->child("Bip001")->position() : glm::vec3(0);
      // Ground moves are looked at from closer to the canvas.
      Object* hips = fighter->descendant("Bip001 Pelvis");
      // The height looked at follows the hips within limits: hips at 0.6 m give 0.75, and hips at
      // 0.2 m give 0.55 rather than 0.35.
      const float low = hips ? std::clamp(hips->position().y + 0.15f, 0.55f, 1.0f) : 1.0f;
      const glm::vec3 middle{0, low, (root.z + distance) / 2};
      side->object().set_position(middle + glm::vec3(2.3f, 0.25f, -1.3f));
      side->object().look_at(middle);
      front->object().set_position(root + glm::vec3(0.3f, low + 0.15f, 2.7f));
      front->object().look_at(root + glm::vec3(0, low, 0));
      const int row = static_cast<int>(2 * c), column = static_cast<int>(f);
      for (int v = 0; v < 2; ++v) {
        side->set_enabled(v == 0);
        front->set_enabled(v == 1);
        // The front camera looks back at the fighter from the partner's side, so a partner who is
        // only a target is hidden in that view. A paired one is part of the move and stays.
        partner->set_active(v == 0 || partners[c]);
        // Each view needs its own frame after the cameras are switched, as the capture takes the
        // picture just drawn.
        engine.frame(false);
        sheet.place(column, row + v, view.capture());
      }
      if (reach)
        for (const ClipEvent& e : loaded[c]->events)
          if (e.function == "AttackFunction" && std::abs(e.time - t) < 0.01f)
            print_reach(*fighter, *partner, clips[c], t);
      // slot goes up once per view, so halving it gives both views of an event the same bar
      // position: 0 and 1 give the first bar, 2 and 3 the second.
      int slot = 0;
      for (const ClipEvent& e : loaded[c]->events)
        if (std::abs(e.time - t) < 0.01f)
          for (int v = 0; v < 2; ++v)
            sheet.mark(column, row + v, e.function == "AttackFunction" ? kStrike : kOtherEvent, slot++ / 2);
    }
  }
  if (!save_png(out, sheet.image())) return 1;
  std::printf("%s\n", out.c_str());
  return 0;
}
