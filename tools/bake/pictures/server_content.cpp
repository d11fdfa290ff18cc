/*
 * Fills the `server` folder under the output with what the game downloads: the training pictures,
 * loose and as one archive, the promotion picture and the server's intro. `bake_server_content`
 * empties the folder and runs the steps in turn; the training step needs no renderer, while the
 * picture and the intro draw with the baked assets and need the video driver and resource root set
 * first.
 */
#include "server_content.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "clip_pose.h"
#include "content_file.h"
#include "cutout.h"
#include "fighter/templates.h"
#include "intro_fight.h"
#include "platform/animation/clip.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "studio.h"

namespace zub::bake::pictures {
namespace fs = std::filesystem;

namespace {

constexpr float kApart = 1.1f;       // metres between the two fighters' roots
// With `kApart` this puts the roots at x = -1.1 and x = 0.
constexpr float kPairAt = -0.55f;    // metres along x from the camera's line: the pair on the right
constexpr float kLogoShare = 0.34f;  // of the picture's width, on the left

struct Promotion {
  std::string picture, clip;
  glm::ivec2 size{1024, 512};
  int quality = 88;
  std::vector<std::string> fighters;
};

Promotion read_promotion(const fs::path& content) {
  const ContentFile file(content / "pictures" / "server.yaml");
  file.only_keys(file.root(), {"promotion"});
  const YAML::Node p = file.need(file.root(), "promotion");
  file.only_keys(p, {"picture", "size", "quality", "fighters", "clip"});
  Promotion out;
  out.picture = file.text(p, "picture");
  out.clip = file.text(p, "clip");
  out.quality = static_cast<int>(file.number(p, "quality", 1, 100));
  const YAML::Node size = file.need(p, "size");
  if (!size.IsSequence() || size.size() != 2) file.fail(size, "\"size\" must be [width, height]");
  out.size = {static_cast<int>(file.number(size[0])), static_cast<int>(file.number(size[1]))};
  // Checked after the cast, so a fraction is dropped first: 64.9 counts as 64.
  if (out.size.x < 64 || out.size.y < 64 || out.size.x > 4096 || out.size.y > 4096)
    file.fail(size, "\"size\" must be 64 to 4096 pixels a side");
  const YAML::Node fighters = file.need(p, "fighters");
  if (!fighters.IsSequence() || fighters.size() != 2) file.fail(fighters, "\"fighters\" names two fighters");
  for (const YAML::Node& f : fighters) out.fighters.push_back(f.as<std::string>());
  return out;
}

// The two fighters squaring up in a dark hall under a red light, the promotion's mark above them.
Image draw_promotion(const Promotion& p, const fs::path& content, const fs::path& out) {
  const Templates roster = load_templates(content);
  // The caller must already have set the video driver and the resource root; unlike the other
  // bakes, this function does not do it. The engine ends with the function, before the intro makes
  // its own.
  Engine engine;
  Renderer view(engine, WindowOptions{"promotion", {p.size.x, p.size.y}, false});
  Engine::register_scene("Promotion", [](Scene&) {});
  engine.load_scene_now("Promotion");
  Scene& scene = *engine.active_scene();
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.16f, 0.16f, 0.2f};
  settings.ambient_ground = {0.05f, 0.04f, 0.04f};
  Object* floor = scene.create("Canvas");
  auto canvas = std::make_shared<Material>(Shading::lit);
  canvas->set_color("_Color", {0.08f, 0.08f, 0.1f, 1});
  floor->add<MeshRenderer>(shapes::plane({60, 60}), std::vector{canvas});
  Object* key = scene.create("Key");
  key->set_position({kPairAt, 5, 3.5f});
  key->look_at({kPairAt, 1, 0});
  auto* light = key->add<Light>();
  light->intensity = 1.25f;
  light->shadows = true;
  light->shadow_center = {kPairAt, 1, 0};
  light->shadow_radius = 2.5f;
  corner_rims(scene, 1.1f);
  Object* eye = scene.create("Camera");
  eye->set_position({0, 1.25f, 3.9f});
  eye->look_at({0, 1.05f, 0});
  auto* camera = eye->add<Camera>();
  camera->field_of_view = 34;
  camera->clear_color = {0.035f, 0.035f, 0.05f, 1};
  const auto stance = need_clip(p.clip, "the promotion picture");
  // Each faces the other, a little open to the camera.
  Object* left = dressed_fighter(scene, roster, p.fighters[0], {kPairAt - kApart / 2, 0, 0}, 70);
  Object* right = dressed_fighter(scene, roster, p.fighters[1], {kPairAt + kApart / 2, 0, 0}, -70);
  // The same clip at two different moments, so the two do not stand in one mirrored pose.
  sheet::ClipPose(*left).apply(*stance, 0.2f);
  sheet::ClipPose(*right).apply(*stance, 0.6f);
  Image picture = capture_window(engine, view);
  // The promotion's mark on the left, beside them.
  const fs::path logo_file = out / "Logo" / "promotion.png";
  // Without a baked mark the picture goes out with the fighters alone.
  if (fs::exists(logo_file)) {
    const Image logo = read_png(logo_file);
    // The height follows the mark's own shape: in a picture 1024 wide, w is 348, and a mark of 600
    // by 300 gets h = 174.
    const int w = static_cast<int>(p.size.x * kLogoShare), h = w * logo.height / logo.width;
    const Image mark = logo.resized(w, h);
    const int left_edge = p.size.x / 14, top = (p.size.y - h) / 2;
    for (int y = 0; y < h && top + y < p.size.y; ++y)
      for (int x = 0; x < w; ++x) {
        const glm::vec4 a = mark.at(x, y), b = picture.at(left_edge + x, top + y);
        // Blended by the mark's coverage and written opaque, since the picture ends as a JPEG,
        // which has no alpha.
        picture.set(left_edge + x, top + y, glm::vec4(glm::mix(glm::vec3(b), glm::vec3(a), a.w), 1));
      }
  }
  return picture;
}

void copy_tree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

// Paths are relative to `folder` with forward slashes, as zip entries need, and sorted because
// directory order is not fixed. A missing folder gives an empty list, and empty subfolders leave
// no entry.
std::vector<std::string> archive_entries(const fs::path& folder) {
  std::vector<std::string> entries;
  if (!fs::is_directory(folder)) return entries;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) entries.push_back(fs::relative(e.path(), folder).generic_string());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Throws on failure. The archive handle has to end in either `zip_close` or `zip_discard`.
void write_archive(const fs::path& folder, const fs::path& zip) {
  int error = 0;
  fs::remove(zip);
  zip_t* archive = zip_open(zip.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("content archive: cannot make " + zip.string());
  for (const std::string& entry : archive_entries(folder)) {
    // This only names the file, 0 and -1 meaning from the start to the end. libzip reads it in
    // `zip_close`, so the files must stay in place until then.
    zip_source_t* source = zip_source_file(archive, (folder / entry).string().c_str(), 0, -1);
    if (!source || zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // A successful add hands the source to the archive; after a failed one it is still ours to
      // free.
      if (source) zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("content archive: cannot add " + entry);
    }
    // The pictures are JPEG already: storing them costs no room and unpacks faster.
    zip_set_file_compression(archive, zip_name_locate(archive, entry.c_str(), 0), ZIP_CM_STORE, 0);
  }
  // The archive is written here, so a full disk or an unreadable file shows up now. A failed close
  // leaves the handle open, hence the discard.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    throw std::runtime_error("content archive: cannot write " + zip.string());
  }
}

void bake_server_content(const fs::path& content, const fs::path& out) {
  // Read before the old folder is removed, so a mistake in the settings leaves the last bake in
  // place.
  const Promotion promotion = read_promotion(content);
  const fs::path server = out / "server";
  // Starting empty keeps out pictures that were renamed or dropped since the last bake.
  fs::remove_all(server);
  fs::create_directories(server / "Intro");
  // The training pictures: one by one for the training screen's download, and whole in the archive,
  // whose folders land in the data folder where the screen looks for them.
  const fs::path training = out / "Training";
  // With no training pictures, neither the folder nor the archive is made. The archive is built
  // from the source folder, so its entries start below "Training".
  if (!archive_entries(training).empty()) {
    copy_tree(training, server / "Training");
    write_archive(training, server / "ZubFiles.zip");
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(out);
  // `server` must exist by now; it was made along with its "Intro" folder above.
  write_jpeg(draw_promotion(promotion, content, out), server / promotion.picture, promotion.quality);
  bake_server_intro(content, out, server / "Intro" / "Intro.mp4");
}

}  // namespace zub::bake::pictures
