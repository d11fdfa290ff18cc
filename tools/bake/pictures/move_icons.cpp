#include "move_icons.h"

#include <algorithm>
#include <cstdlib>

#include "clip_pose.h"
#include "cutout.h"
#include "fighter/templates.h"
#include "icon_content.h"
#include "output_folder.h"
#include "platform/animation/clip.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "studio.h"

namespace zub::bake::pictures {
namespace {

constexpr int kDrawn = 640;             // pixels of the square drawing, before it is shrunk
constexpr float kFieldOfView = 46;      // degrees: room for a jumping kick
constexpr float kShortestSide = 0.52f;  // a share of the drawing: a guard shows as large as a kick
constexpr float kMargin = 0.05f;
constexpr glm::vec3 kMiddle{0, 1.0f, 0.35f};  // what the camera looks at, metres from his root
// The partner is a shape in the game's dark slate, so the striker stands out in front.
constexpr glm::vec3 kPartnerShade{0.3f, 0.32f, 0.38f};

// The strike frame, else the given share of the clip.
float telling_time(const Clip& c, float at) {
  for (const ClipEvent& e : c.events)
    if (e.function == "AttackFunction") return e.time;
  return c.duration * at;
}

// A far strike's step belongs to the legs below: a punch that keys only the upper body keeps the stance's
// feet, its arms out full length.
std::shared_ptr<const Clip> upper_body_of(const Clip& far, const Clip& near) {
  const auto keys = [&](const std::string& bone) {
    return std::any_of(near.bones.begin(), near.bones.end(),
                       [&](const BoneTrack& t) { return t.bone == bone; });
  };
  if (keys("Bip001 L Thigh")) return std::make_shared<const Clip>(far);
  auto upper = std::make_shared<Clip>(far);
  std::erase_if(upper->bones, [&](const BoneTrack& t) { return !keys(t.bone); });
  return upper;
}

}  // namespace

void bake_move_icons(const std::filesystem::path& content, const std::filesystem::path& out) {
  const MoveIcons icons = read_move_icons(content);
  const Templates roster = load_templates(content);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(out);
  Engine engine;
  Renderer view(engine, WindowOptions{"icons", {kDrawn * 4 / 3, kDrawn}, false});
  Engine::register_scene("MoveIcons", [](Scene&) {});
  engine.load_scene_now("MoveIcons");
  Scene& scene = *engine.active_scene();
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.42f, 0.42f, 0.46f};
  settings.ambient_ground = {0.16f, 0.13f, 0.12f};
  Object* key = scene.create("Key");
  key->set_position({-2.5f, 4.5f, 3.5f});
  key->look_at(kMiddle);
  key->add<Light>()->intensity = 1.2f;
  Object* rim = scene.create("Rim");
  rim->set_position({2.5f, 2.5f, -3});
  rim->look_at(kMiddle);
  auto* back = rim->add<Light>();
  back->color = {1.0f, 0.45f, 0.38f};  // the game's red, from behind
  back->intensity = 0.9f;
  Object* eye = scene.create("Camera");
  eye->set_position(kMiddle + icons.view);
  eye->look_at(kMiddle);
  auto* camera = eye->add<Camera>();
  camera->field_of_view = kFieldOfView;
  camera->clear_color = glm::vec4(kKey, 1);

  Object* fighter = dressed_fighter(scene, roster, icons.fighter, {0, 0, 0}, 0);
  Object* partner = dressed_fighter(scene, roster, icons.partner, {0, 0, 0.8f}, 180);
  sheet::ClipPose fighter_pose(*fighter), partner_pose(*partner);
  const auto stance = need_clip("Stance", "the move icons");
  for (const IconSet& set : icons.sets) {
    OutputFolder folder(out, set.folder);
    for (const IconMove& m : set.moves) {
      // A strike's far version reaches out full length, where the near one lands bent.
      static constexpr std::string_view kClipFiles[] = {".json"};
      const bool far = m.partner.empty() && resources::find("Clips/" + m.clip + "Far", kClipFiles, true);
      const auto near = need_clip(m.clip, "the move " + m.name);
      const auto motion = far ? upper_body_of(*need_clip(m.clip + "Far", "the move " + m.name), *near) : near;
      const float t = telling_time(*motion, m.at);
      // An upper-body strike plays over the stance, as in the fight.
      fighter_pose.apply(*stance, t);
      fighter_pose.apply(*motion, t, false);
      Image shape;
      if (!m.partner.empty()) {
        const auto other = need_clip(m.partner, "the move " + m.name);
        partner->parent()->set_position({0, 0, m.distance});
        partner_pose.apply(*other, t);
        fighter->set_active(false);
        partner->set_active(true);
        shape = silhouette(capture_square(engine, view), kPartnerShade);
      }
      fighter->set_active(true);
      partner->set_active(false);
      Image picture = capture_square(engine, view);
      if (!m.partner.empty()) picture = over(picture, shape);
      Box box = coverage(picture);
      // Small poses keep the set's scale: the box grows round its middle to the shortest side.
      const int least = static_cast<int>(kShortestSide * static_cast<float>(picture.width));
      if (box.width < least) box.x -= (least - box.width) / 2, box.width = least;
      if (box.height < least) box.y -= (least - box.height) / 2, box.height = least;
      write_png(fit_square(picture, box, icons.size, kMargin), folder.file(m.name, ".png"));
    }
    folder.write_index();
  }
}

}  // namespace zub::bake::pictures
