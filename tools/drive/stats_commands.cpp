// `stats`: how far the game has run, what it holds, and the hash of its state.
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>

#include "drive/driver.h"
#include "drive/state_hash.h"
#include "platform/log.h"
#include "platform/resources/resources.h"

namespace zub::drive {
namespace {

// The resident memory of this process, from the kernel's page counts.
double resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long total_pages = 0, resident_pages = 0;
  if (!(statm >> total_pages >> resident_pages)) return 0;
  const double mib =
      static_cast<double>(resident_pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  return std::round(mib * 10) / 10;  // to a tenth, as a reader wants it
}

// The most this process has held resident since it started, from the kernel's account of it.
double peak_resident_mib() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field != "VmHWM:") continue;
    double kib = 0;
    status >> kib;
    return std::round(kib / 1024 * 10) / 10;
  }
  return 0;
}

std::string state_hash(Driver& driver) {
  StateHash hash;
  for (const auto& [name, feed] : commands().hash_parts()) {
    hash.add(name);
    feed(driver, hash);
  }
  return hash.hex();
}

Json stats(Driver& driver, const Args& args) {
  args.expect(0);
  Json answer{{"frames", driver.engine().time().frame_count},
              {"rss_mib", resident_mib()},
              {"peak_mib", peak_resident_mib()},
              {"hash", state_hash(driver)},
              {"errors", log::error_count()},
              {"missing", resources::missing()}};
  for (const auto& [name, read] : commands().stats()) answer[name] = read(driver);
  return answer;
}

}  // namespace

ZUB_DRIVE_COMMANDS(stats) { table.command("stats", "stats", stats); }

}  // namespace zub::drive
