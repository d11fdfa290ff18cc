// The game as its own process: how long `zub` takes from its launch to its first picture, and what the
// driver's game holds in memory while it draws, at its peak and over a hundred fights.
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "child_process.h"
#include "game_setup.h"

namespace zub {
namespace {

using Clock = std::chrono::steady_clock;
using bench::ChildProcess;

const std::vector<std::string> kHeadless = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

// From the launch on a new data folder until the game logs its first picture.
double launch_seconds() {
  bench::TempFolder data;
  const auto start = Clock::now();
  ChildProcess game({(bench::program_folder() / "zub").string(), "--data", data.path.string()}, kHeadless,
                    "/dev/null", ChildProcess::Output::standard_error);
  while (auto line = game.next_line())
    if (line->find("first picture") != std::string::npos)
      return std::chrono::duration<double>(Clock::now() - start).count();
  return -1;
}

ZUB_BENCH("launch") {
  if (!bench::boot_game()) return {};
  std::vector<double> launches;
  for (int i = 0; i < 5; ++i)
    if (const double s = launch_seconds(); s >= 0) launches.push_back(s);
  if (launches.empty()) return {};
  return {{"launch to the first picture, median of 5", bench::median(launches), "s", 0.5}};
}

constexpr int kFights = 100;
constexpr int kSettled = 10;  // fights after which the caches hold what a fight needs

// Each fight in the big arena: the walk-in, ten seconds of a bot's punches undrawn and a few drawn,
// then back to the menu, drawn, where the memory is read. A picture or two of each uploads all it shows.
std::string fights_script() {
  std::string script = "start\nload MainMenu\ndraw 0.5\n";
  for (int i = 0; i < kFights; ++i)
    script +=
        "venue big\nload Zub_GameScene\nuntil phase stand-up 60\nbot masher\nwait 10\ndraw 0.1\n"
        "bot off\nload MainMenu\ndraw 0.05\nstats\n";
  return script;
}

ZUB_BENCH("memory") {
  if (!bench::boot_game()) return {};
  bench::TempFolder data;
  const auto script = data.path / "script";
  std::ofstream(script) << fights_script();
  ChildProcess driver({(bench::program_folder() / "zub-drive").string(), "--data",
                       (data.path / "data").string(), "--size", "1280x720"},
                      kHeadless, script, ChildProcess::Output::standard_output);
  std::vector<double> resident;
  double peak = 0;
  int refused = 0;
  while (auto line = driver.next_line()) {
    const auto answer = nlohmann::json::parse(*line, nullptr, false);
    if (answer.is_discarded() || !answer.value("ok", false)) {
      ++refused;
      continue;
    }
    if (answer.contains("peak_mib")) {
      resident.push_back(answer["rss_mib"].get<double>());
      peak = std::max(peak, answer["peak_mib"].get<double>());
    }
  }
  if (resident.size() < kFights)
    return {{"fights run of 100 (commands refused: " + std::to_string(refused) + ")", double(resident.size()),
             "", double(kFights), false}};
  return {{"peak resident, drawing fights and menus", peak, "MiB", 260},
          {"resident after the 10th fight, at the menu", resident[kSettled - 1], "MiB", 0},
          {"growth from the 10th to the 100th fight", resident.back() - resident[kSettled - 1], "MiB", 2}};
}

}  // namespace
}  // namespace zub
