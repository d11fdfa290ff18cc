/*
 * Plays the intro as a chain of routines: Start picks the stored file or the download, and a
 * successful download goes on to PlayStoredMovie. Every path ends in withoutVideo, which enables
 * the next two components, so a missing video delays the start-up but does not stop it.
 */
#include "online/dl_video.h"

#include <system_error>

#include "online/play_movie.h"
#include "online/startup_files.h"
#include "online/zip_test.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"

namespace zub {
namespace {
constexpr float kSettleSeconds = 0.05f;
}  // namespace

void DL_Video::Start() {
  if (std::filesystem::exists(startup::downloaded_intro())) {
    log::info("intro video: {}", startup::downloaded_intro().string());
    start_routine(PlayStoredMovie());
  } else {
    start_routine(Start2());
  }
}

Routine DL_Video::Start2() {
  const std::string& base = settings().content_base;
  net::RequestOptions options;
  options.max_bytes = startup::kIntroMaxBytes;
  // An empty base fails at once, which counts as being offline.
  std::string address = base.empty() ? std::string() : base + std::string(startup::kIntroAddress);
  net::HttpAnswer answer = co_await net::download(address, startup::downloaded_intro(), options);
  if (answer.ok() && std::filesystem::exists(startup::downloaded_intro())) {
    Once = true;
    // withoutVideo is left to PlayStoredMovie here; calling it now would start the next movie
    // during the intro.
    start_routine(PlayStoredMovie());
    co_return;
  }
  if (!answer.ok()) log::info("intro video not downloaded: {}", answer.error);
  withoutVideo();
}

Routine DL_Video::PlayStoredMovie() {
  VideoPlayer video =
      VideoPlayer::open_file(startup::downloaded_intro(), VideoOptions{.touch_cancels = false});
  // The wait ends with the film or at the time limit, and the frame count below is read only after
  // it.
  if (Screen) co_await Screen->Play(video, startup::kIntroLimitSeconds);
  // A file that shows nothing is dropped, so that the next start fetches it again.
  if (video.frames_shown() == 0) {
    // With an error code remove does not throw, so a file that cannot be deleted does not keep
    // withoutVideo from running.
    std::error_code ignored;
    std::filesystem::remove(startup::downloaded_intro(), ignored);
  }
  co_await seconds(kSettleSeconds);
  withoutVideo();
}

void DL_Video::withoutVideo() {
  if (NextMovie) NextMovie->set_enabled(true);
  if (Archive) Archive->set_enabled(true);
}

}  // namespace zub
