/*
 * Fetches the content archive once and unpacks it on a detached thread, while Update keeps a bar
 * moving. The bar does not measure bytes: Bar.step drives it from elapsed time and random numbers
 * until StopBarBool is set. Routine and thread share one Unpacking, and its done flag is how the
 * routine learns that the thread has finished.
 */
#include "online/zip_test.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "fighter/store_keys.h"
#include "online/content_archive.h"
#include "online/startup_files.h"
#include "platform/device/data_folder.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub {

// Shared by the routine and the thread that unpacks, which outlives the scene when it must.
struct ZipTest::Unpacking {
  // Stored last by the thread; once the routine loads true, the atomic's ordering guarantees that
  // it also sees the complete error text.
  std::atomic<bool> done = false;
  std::string error;  // written before done is set
};

namespace {

constexpr int kDone = 1;

std::shared_ptr<ZipTest::Unpacking> unpack_in_background(std::filesystem::path archive,
                                                         std::filesystem::path folder) {
  auto job = std::make_shared<ZipTest::Unpacking>();
  // The lambda copies job and both paths and uses no member of ZipTest, so it does not depend on
  // the component still existing.
  std::thread([job, archive, folder] {
    job->error = unpack_content_archive(archive, folder, startup::kArchiveMaxUnpacked);
    // The archive is removed whether or not it unpacked, and a failure to remove it does not count
    // as an error.
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
    job->done = true;
  }).detach();
  return job;
}

}  // namespace

void ZipTest::Start() {
  if (protected_prefs().get_int(keys::DownloadContent2) != 0) {
    StopBarBool = true;
    if (DownloadPanelGO) DownloadPanelGO->set_active(false);
    return;
  }
  if (DownloadPanelGO) DownloadPanelGO->set_active(true);
  Bar = ActivityBar{};
  set_fill(0);
  start_routine(Start2());
}

void ZipTest::Update() {
  if (StopBarBool) return;
  Bar.step(time().unscaled_delta_time, random());
  set_fill(Bar.fill);
}

void ZipTest::set_fill(float fill) {
  if (ProgressDownloadBar) ProgressDownloadBar(fill);
}

Routine ZipTest::Start2() {
  const std::string& base = settings().content_base;
  net::RequestOptions options;
  options.max_bytes = startup::kArchiveMaxBytes;
  options.timeout_seconds = 120;
  std::string address = base.empty() ? std::string() : base + std::string(startup::kArchiveAddress);
  net::HttpAnswer answer = co_await net::download(address, startup::archive_file(), options);
  if (!answer.ok()) {
    log::info("content archive not downloaded: {}", answer.error);
    co_return;
  }
  auto job = unpack_in_background(startup::archive_file(), data_folder());
  co_await until([job] { return job->done.load(); });
  if (!job->error.empty()) {
    log::warn("content archive refused: {}", job->error);
    co_return;
  }
  // Stops Update's steps first, so that the next frame does not overwrite the full bar.
  StopBarBool = true;
  set_fill(1);
  if (ProgressText) ProgressText->text = "DONE";
  protected_prefs().set_int(keys::DownloadContent2, kDone);
}

}  // namespace zub
