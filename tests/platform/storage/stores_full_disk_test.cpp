// A write that the disk refuses: a file size limit (with its signal ignored) makes the database's
// writes fail as a full disk does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "platform/storage/stores.h"
#include "temp_folder.h"

namespace zub {
namespace {

namespace fs = std::filesystem;

// Files of this process cannot grow past the limit while it lives.
class FileSizeLimit {
 public:
  // SIGXFSZ ends a process by default. Ignoring it before the limit is lowered turns an oversized
  // write into an error the caller sees. Only the soft limit changes, because an unprivileged
  // process can raise that again but not a lowered hard limit.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    saved_signal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Reverse order of the constructor: the limit goes first, so the default signal action never
  // returns while writes can still hit the limit.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, saved_signal_);
  }

 private:
  rlimit saved_{};
  sighandler_t saved_signal_;
};

// Looks at the folder's direct entries only. With a largest file of 40960 bytes the limit is
// 57344, so small writes still have some room.
rlim_t just_above_the_files(const fs::path& folder) {
  std::uintmax_t largest = 0;
  for (auto& entry : fs::directory_iterator(folder)) largest = std::max(largest, entry.file_size());
  return largest + 16384;
}

TEST(StoresFullDisk, AFailedWriteKeepsTheOldStateAndGoesThroughLater) {
  testing::TempFolder folder;
  const std::string large(1 << 20, 'w');
  // Both passes use the same folder, so the second opens what the first left there.
  for (bool room_comes_back : {false, true}) {
    SCOPED_TRACE(room_comes_back ? "room comes back" : "the game ends while the disk is full");
    {
      OpenedStores opened = open_stores(folder.path());
      ASSERT_TRUE(opened.stores) << opened.message;
      Stores& stores = *opened.stores;
      stores.plain_prefs().set_int("Coins", 100);
      stores.protected_prefs().set_int("Gold", 100);
      stores.saves().remove("Big.txt");
      stores.commit();
      ASSERT_FALSE(stores.last_write_failed());

      // Held in an optional so that the limit can be lifted in the middle of the test.
      std::optional<FileSizeLimit> limit(just_above_the_files(folder.path()));
      stores.plain_prefs().set_int("Coins", 200);
      stores.protected_prefs().set_int("Gold", 200);
      // 1048576 bytes against 16384 of headroom: this is the change that makes the commit fail.
      stores.saves().save("Big.txt?tag=Text", large);
      stores.commit();
      ASSERT_TRUE(stores.last_write_failed());
      EXPECT_FALSE(stores.write_error().empty());
      stores.commit();
      EXPECT_TRUE(stores.last_write_failed()) << "every frame tries again";
      // Reads from the open stores give the new value although it could not be written.
      EXPECT_EQ(stores.plain_prefs().get_int("Coins"), 200);
      if (!room_comes_back) continue;
      // Runs the destructor, which lifts the limit. Nothing is set again before the next commit,
      // so that commit works from changes the stores kept through the failures.
      limit.reset();
      stores.commit();
      EXPECT_FALSE(stores.last_write_failed());
      EXPECT_TRUE(stores.write_error().empty());
    }
    auto stores = std::move(open_stores(folder.path()).stores);
    ASSERT_TRUE(stores);
    int expected = room_comes_back ? 200 : 100;
    EXPECT_EQ(stores->plain_prefs().get_int("Coins"), expected);
    EXPECT_EQ(stores->protected_prefs().get_int("Gold"), expected) << "the frame is whole";
    EXPECT_EQ(stores->saves().exists("Big.txt"), room_comes_back);
  }
}

}  // namespace
}  // namespace zub
