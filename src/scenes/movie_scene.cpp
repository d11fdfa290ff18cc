/*
 * Sets up the scene that plays the videos while an archive may download. One VideoScreen is shared
 * by the two players, and the download bar lies over it. Three components sit on the "StartUp"
 * object, but only DL_Video begins enabled; it holds pointers to the other two.
 */
#include "scenes/movie_scene.h"

#include "fighter/create_new_player.h"
#include "online/dl_video.h"
#include "online/play_movie.h"
#include "online/zip_test.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

constexpr glm::vec2 kBarSize{420, 22};

// VideoScreen is added to the canvas and not to the cover, so it stays on an active object while
// the cover is hidden.
VideoScreen* video_screen(Object& canvas) {
  RectTransform* cover = theme::filler(canvas, "VideoCover");
  theme::flat(cover->object(), {0, 0, 0, 1});
  RectTransform* picture = theme::filler(cover->object(), "Picture");
  Image* frames = picture->object().add<Image>();
  frames->preserve_aspect = true;
  frames->raycast_target = false;
  cover->object().set_active(false);
  auto* screen = canvas.add<VideoScreen>();
  screen->Cover = &cover->object();
  screen->Picture = frames;
  return screen;
}

// A slim bar along the bottom, over the videos, while the archive downloads.
theme::ProgressBar download_panel(Object& canvas, ZipTest& archive) {
  RectTransform* panel = theme::node(canvas, "DownloadPanel");
  panel->place({0.5f, 0}, {0.5f, 0}, {0, 28}, {kBarSize.x, 64});
  // The title's lower inset of 34 is the bar's height of 22 and a gap of 12.
  Text* title = theme::label(panel->object(), "DOWNLOADING CONTENT",
                             theme::strong(16, theme::color::text_dim), {0, 34, 0, 0});
  theme::ProgressBar bar = theme::progress_bar(panel->object(), 0, "", kBarSize);
  bar.rect->place({0.5f, 0}, {0.5f, 0}, {0, 0}, kBarSize);
  archive.DownloadPanelGO = &panel->object();
  archive.ProgressText = title;
  // The bar is captured by copy, because the local one ends with this function while the archive
  // keeps the callback.
  archive.ProgressDownloadBar = [bar](float fill) mutable { bar.set(fill, ""); };
  panel->object().set_active(false);
  return bar;
}

}  // namespace

void register_movie_scene() {
  Engine::register_scene("MovieScene", [](Scene& scene) {
    scene.create("CreateNewPlayer")->add<CreateNewPlayer>();
    Object* root = scene.create("Canvas");
    // The video screen is created on this canvas before the download panel, which puts the bar in
    // front of the pictures.
    root->add<Canvas>()->sort_order = 10;
    theme::flat(theme::filler(*root, "Backdrop")->object(), {0, 0, 0, 1});
    VideoScreen* screen = video_screen(*root);

    Object* startup = scene.create("StartUp");
    auto* first = startup->add<DL_Video>();
    auto* packaged = startup->add<PlayMovie>();
    auto* archive = startup->add<ZipTest>();
    // Both are disabled while the scene is still being built, before their fields are set.
    packaged->set_enabled(false);
    archive->set_enabled(false);
    first->Screen = packaged->Screen = screen;
    first->NextMovie = packaged;
    first->Archive = archive;
    download_panel(*root, *archive);
  });
}

}  // namespace zub
