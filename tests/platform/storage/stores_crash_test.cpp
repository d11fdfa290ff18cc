// A game killed at any moment leaves whole frames: a child commits frames in a loop and is killed at
// random times; after each kill the stores open clean and every value of the last frame agrees.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/storage/stores.h"
#include "temp_folder.h"

namespace zub {
namespace {

const std::vector<std::string> kCounters = {"Gold", "Diamonds", "Wins"};
constexpr int kTextPeriod = 5000;  // a text of changing length spreads frames over changing pages

[[noreturn]] void commit_frames_forever(const std::filesystem::path& folder) {
  OpenedStores opened = open_stores(folder);
  if (!opened.stores) _exit(2);
  Stores& stores = *opened.stores;
  for (int frame = stores.saves().load_int("Frames.txt?tag=Count") + 1;; ++frame) {
    for (auto& key : kCounters) stores.protected_prefs().set_int(key, frame);
    stores.plain_prefs().set_int("Frame", frame);
    stores.saves().save("Frames.txt?tag=Count", frame);
    stores.saves().save("Frames.txt?tag=Text", std::string(frame % kTextPeriod, 'x'));
    stores.saves().save("Frames.txt?tag=Slot" + std::to_string(frame % 7), frame);
    if (frame % 50 == 0) stores.saves().remove("Frames.txt?tag=Slot" + std::to_string((frame + 3) % 7));
    stores.commit();
    if (stores.last_write_failed()) _exit(3);
  }
}

TEST(StoresCrash, AKillAtAnyMomentLeavesWholeFrames) {
  testing::TempFolder folder;
  std::mt19937 chance(2026);
  int last = 0;
  for (int kill = 0; kill < 100; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) commit_frames_forever(folder.path());
    usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(chance));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

    OpenedStores opened = open_stores(folder.path());
    ASSERT_EQ(opened.problem, StoreProblem::none) << opened.message;
    ASSERT_EQ(opened.message, "") << "after kill " << kill;
    Stores& stores = *opened.stores;
    int frame = stores.saves().load_int("Frames.txt?tag=Count");
    ASSERT_GE(frame, last) << "a committed frame was lost";
    for (auto& key : kCounters) ASSERT_EQ(stores.protected_prefs().get_int(key), frame) << key;
    ASSERT_EQ(stores.plain_prefs().get_int("Frame"), frame);
    ASSERT_EQ(stores.saves().load_string("Frames.txt?tag=Text").size(), size_t(frame % kTextPeriod));
    if (frame > 0) {
      ASSERT_EQ(stores.saves().load_int("Frames.txt?tag=Slot" + std::to_string(frame % 7)), frame);
    }
    last = frame;
  }
  EXPECT_GT(last, 100) << "the children committed too little to prove anything";
}

}  // namespace
}  // namespace zub
