// zub-server-bench: load on the loopback address against a server holding many devices.
// Each client thread keeps one connection and sends five reads (restore parts and opponent fetches) for every
// upload. With --rate the requests follow a fixed schedule and each latency counts from the moment the
// request was due, so a stall delays and counts against every request behind it.

#include <httplib.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "backup_store.h"
#include "device_key.h"
#include "server.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
  int devices = 100000;
  double seconds = 10;
  int threads = 8;
  double rate = 0;     // requests a second over all threads; 0: as fast as answers come
  bool fresh = false;  // a new connection for every request, as a client without keep-alive makes
  std::filesystem::path data;
};

std::string device_of(int n) { return "bench-device-" + std::to_string(n); }

// The index makes the tokens differ: ("v", 3) gives "v0/v1/v2/".
std::string repeat_tokens(const std::string& token, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += token + std::to_string(i) + "/";
  return out;
}

// Records of about the size a player with three fighters uploads.
const std::string progress = repeat_tokens("Key", 60) + "_CLOTHES/Glove1/_SHORTS/Shorts2/_HAIRS/_TATTOOS/";
const std::string fighters = "_FIGHTER/" + repeat_tokens("v", 35) + "_FIGHTER/" + repeat_tokens("v", 35) +
                             "_FIGHTER/" + repeat_tokens("v", 35);
const std::string moves = repeat_tokens("My_LW_Fighter.txt?tag=Move", 40);

// Fills the data folder with devices 0 to devices - 1, unless an earlier run left at least that
// many rows. Uploading replaces rows by key, so topping up a smaller set leaves no duplicates. The
// storage goes out of scope on return, before main starts the server on the same folder.
void seed(const Settings& settings) {
  zub::server::Storage storage(settings.data);
  zub::server::BackupStore backups(storage);
  if (backups.count() >= settings.devices) return;
  // One transaction spares a commit for each device, and if an upload throws, its destructor rolls
  // the whole batch back.
  zub::server::Transaction transaction(storage.db);
  for (int n = 0; n < settings.devices; ++n) {
    backups.upload(zub::server::device_key(device_of(n)), progress, fighters, moves);
  }
  transaction.commit();
}

// One per client thread, so recording needs no lock; main merges them after the joins.
struct Samples {
  std::vector<double> reads_ms;
  std::vector<double> uploads_ms;
  long failures = 0;
};

// Only the values are encoded; names must already be plain form text.
std::string body_of(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name + "=" + httplib::detail::encode_query_param(value);
  }
  return body;
}

void client_loop(const std::string& url, const Settings& settings, int index, Clock::time_point start,
                 Clock::time_point end, Samples& samples) {
  httplib::Client client(url);
  client.set_keep_alive(!settings.fresh);
  client.set_tcp_nodelay(true);
  const char* form = "application/x-www-form-urlencoded";
  // Encoded once before the loop, so that the cost does not count in the latencies; the leading &
  // joins it to the DeviceID field.
  const std::string upload_tail =
      "&" + body_of({{"GameProgress", progress}, {"Fighters", fighters}, {"Others", moves}});
  // Time between two requests of one thread: 8 threads at 400 requests a second give 20 ms each.
  // Zero means no schedule.
  const Clock::duration interval = settings.rate > 0
                                       ? std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(settings.threads / settings.rate))
                                       : Clock::duration::zero();
  std::uint64_t state = 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(index + 1);
  // Spreads the threads across one interval: with 8 threads and 20 ms, thread 2 begins 5 ms after
  // start.
  Clock::time_point due = start + interval * index / settings.threads;
  std::this_thread::sleep_until(due);
  for (long n = 0;; ++n) {
    if (interval > Clock::duration::zero()) {
      // Returns at once when the thread is behind, so late requests go out back to back. One due
      // at 100 ms but sent at 130 ms and answered in 5 ms counts as 35 ms.
      std::this_thread::sleep_until(due);
    } else {
      due = Clock::now();
    }
    // Tests the due time, not the clock, so requests that fell due before the end are still sent
    // after a stall.
    if (due >= end) break;
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a multiply-and-add generator repeat with short periods, so the upper 31
    // are used.
    const int device = static_cast<int>((state >> 33) % static_cast<std::uint64_t>(settings.devices));
    const std::string id = "DeviceID=" + device_of(device);
    static const char* paths[] = {"/backup/progress", "/backup/fighters", "/backup/moves"};
    // In each six, n % 6 from 0 to 3 reads progress, fighters, moves and progress again, 4 fetches
    // an opponent and 5 uploads.
    const bool upload = n % 6 == 5;
    const httplib::Result res =
        upload       ? client.Post("/backup/upload", id + upload_tail, form)
        : n % 6 == 4 ? client.Post("/online/fighter", "UniqueID=" + std::to_string(1 + device % 20), form)
                     : client.Post(paths[n % 3], id, form);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - due).count();
    // No answer and any status but 200 both count as failures, and their times still enter the
    // samples.
    if (!res || res->status != 200) ++samples.failures;
    (upload ? samples.uploads_ms : samples.reads_ms).push_back(ms);
    due += interval;
  }
}

void report(const char* name, std::vector<double>& ms, double seconds) {
  std::sort(ms.begin(), ms.end());
  // Truncates to an index of the sorted samples: for 11 values p99 is 0.99 * 10 = 9.9, so index 9.
  // The empty test comes first because size() - 1 would wrap around.
  auto at = [&](double q) { return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  std::printf("%-8s %8zu requests  %8.0f /s  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms\n", name, ms.size(),
              ms.size() / seconds, at(0.5), at(0.99), ms.empty() ? 0.0 : ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Load on zub-server over the loopback address."};
  Settings settings;
  app.add_option("--devices", settings.devices, "Devices stored before the run");
  app.add_option("--seconds", settings.seconds, "Length of the run");
  app.add_option("--threads", settings.threads, "Client threads, one connection each");
  app.add_option("--rate", settings.rate, "Requests a second in all; 0 sends as fast as answers come");
  app.add_flag("--fresh-connections", settings.fresh, "Open a new connection for every request");
  app.add_option("--data", settings.data, "Data folder (kept for later runs)")->required();
  CLI11_PARSE(app, argc, argv);

  const auto seed_start = Clock::now();
  seed(settings);
  std::printf("%d devices stored in %.1f s\n", settings.devices,
              std::chrono::duration<double>(Clock::now() - seed_start).count());

  zub::server::Options options;
  options.data = settings.data;
  options.content = settings.data / "content";
  options.port = 0;
  zub::server::Server server(options);
  // Binding here, before the listener thread starts, gives the clients the address they connect
  // to.
  const std::string url = server.bind();
  std::thread listener([&] { server.run(); });

  // Sized once and not resized afterwards, because the client threads hold references to the
  // elements.
  std::vector<Samples> samples(static_cast<std::size_t>(settings.threads));
  std::vector<std::thread> clients;
  // A start slightly in the future gives the threads time to be created before the first request
  // is due.
  const auto start = Clock::now() + std::chrono::milliseconds(100);
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.seconds));
  for (int i = 0; i < settings.threads; ++i) {
    clients.emplace_back(client_loop, url, std::cref(settings), i, start, end,
                         std::ref(samples[static_cast<std::size_t>(i)]));
  }
  // Clients finish first, so that the server is not stopped under a request.
  for (auto& c : clients) c.join();
  server.stop();
  listener.join();

  Samples all;
  for (auto& s : samples) {
    all.reads_ms.insert(all.reads_ms.end(), s.reads_ms.begin(), s.reads_ms.end());
    all.uploads_ms.insert(all.uploads_ms.end(), s.uploads_ms.begin(), s.uploads_ms.end());
    all.failures += s.failures;
  }
  std::printf("%d client threads, %s, %s\n", settings.threads,
              settings.fresh ? "a connection per request" : "kept connections",
              settings.rate > 0
                  ? ("target " + std::to_string(static_cast<int>(settings.rate)) + " requests/s").c_str()
                  : "as fast as answers come");
  report("reads", all.reads_ms, settings.seconds);
  report("uploads", all.uploads_ms, settings.seconds);
  std::printf("failures %ld\n", all.failures);
  // A single failed request makes the exit status 1, so a script can detect it.
  return all.failures == 0 ? 0 : 1;
}
