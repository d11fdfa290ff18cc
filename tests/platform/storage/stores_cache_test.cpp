// The stores as the game sees them: reads through the cache, save paths, typed reads, and what a commit
// hands the database.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/storage/cached_stores.h"
#include "platform/storage/stores_commit_hook.h"

namespace zub {
namespace {

// Records what each commit would write, and fails while asked to.
struct RecordingWriter : StoreWriter {
  std::vector<size_t> written;  // how many rows each good commit wrote
  bool fail = false;
  std::string write(const FrameChanges& changes) override {
    // A text that is not empty reports a failure, and a failed commit leaves no entry in written.
    if (fail) return "disk full";
    written.push_back(changes.protected_prefs.size() + changes.plain_prefs.size() + changes.saves.size());
    return "";
  }
};

TEST(StoresCache, PreferencesReadTheirTypeOrTheFallback) {
  auto stores = memory_stores();
  PreferenceStore& prefs = stores->protected_prefs();
  prefs.set_int("Gold", 250);
  prefs.set_float("Speed", 1.5f);
  prefs.set_string("Name", "Somchai");
  EXPECT_EQ(prefs.get_int("Gold"), 250);
  EXPECT_EQ(prefs.get_float("Speed"), 1.5f);
  EXPECT_EQ(prefs.get_string("Name"), "Somchai");
  // A value of another type reads as if it were missing: 1.5 is not cut to 1, unlike in the typed
  // loads of saves.
  EXPECT_EQ(prefs.get_int("Speed", -1), -1);
  EXPECT_EQ(prefs.get_string("Gold", "none"), "none");
  EXPECT_EQ(prefs.get_int("Missing", 7), 7);
  // Sorted by name, not by the order of setting.
  EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"Gold", "Name", "Speed"}));

  // Committed first, so that remove and clear have to hide stored rows and not just drop pending
  // changes.
  stores->commit();
  prefs.remove("Gold");
  EXPECT_FALSE(prefs.has("Gold"));
  prefs.clear();
  EXPECT_TRUE(prefs.keys().empty());
  EXPECT_TRUE(stores->plain_prefs().keys().empty()) << "the two preference stores are apart";
}

TEST(StoresCache, SavePathsNameTagsOrWholeFiles) {
  auto stores = memory_stores();
  SaveStore& saves = stores->saves();
  // The part before the question mark names the file, and the tag names one value in it.
  saves.save("Fighter.txt?tag=Name", "Nong");
  saves.save("Fighter.txt?tag=Level", 3);
  saves.save("Career.txt?tag=Stage", 12);
  stores->commit();
  saves.save("Fighter.txt?tag=Cut", true);  // pending changes count as much as committed rows

  EXPECT_TRUE(saves.exists("Fighter.txt?tag=Cut"));
  EXPECT_TRUE(saves.exists("Fighter.txt"));
  EXPECT_FALSE(saves.exists("Fighter.txt?tag=Missing"));
  EXPECT_FALSE(saves.exists("Fight.txt"));
  EXPECT_EQ(saves.tags("Fighter.txt"), (std::vector<std::string>{"Cut", "Level", "Name"}));
  EXPECT_EQ(saves.files(), (std::vector<std::string>{"Career.txt", "Fighter.txt"}));

  // Level is a committed row and Cut a pending one, so the list has to combine both.
  saves.remove("Fighter.txt?tag=Level");
  EXPECT_EQ(saves.tags("Fighter.txt"), (std::vector<std::string>{"Cut", "Name"}));
  // Without a tag, every value of the file goes, whether committed or pending.
  saves.remove("Fighter.txt");
  EXPECT_FALSE(saves.exists("Fighter.txt"));
  EXPECT_TRUE(saves.exists("Career.txt"));
  saves.save("Career.txt", 5);  // no tag: nothing to save at
  EXPECT_EQ(saves.tags("Career.txt"), (std::vector<std::string>{"Stage"}));
  saves.remove_all();
  EXPECT_TRUE(saves.files().empty());
}

TEST(StoresCache, TypedLoadsConvertNumbersAndDefaultOtherwise) {
  auto stores = memory_stores();
  SaveStore& saves = stores->saves();
  saves.save("F.txt?tag=i", 7);
  saves.save("F.txt?tag=f", 2.75f);
  saves.save("F.txt?tag=neg", -2.75f);
  // Far above the largest int, 2147483647, so load_int has to give the fallback; a plain
  // conversion would be undefined in C++.
  saves.save("F.txt?tag=huge", 1e20f);
  // NaN is not equal even to itself, so the comparisons in the table cannot hold it and it gets
  // its own check after the loop.
  saves.save("F.txt?tag=nan", std::nanf(""));
  saves.save("F.txt?tag=b", true);
  saves.save("F.txt?tag=s", "12");
  struct Case {
    const char* tag;
    int as_int;
    float as_float;
    bool as_bool;
    const char* as_string;
  };
  // Fallbacks: -1, -1.0, false, "-".
  for (const Case& c :
       {Case{"i", 7, 7.0f, false, "-"}, Case{"f", 2, 2.75f, false, "-"}, Case{"neg", -2, -2.75f, false, "-"},
        Case{"huge", -1, 1e20f, false, "-"}, Case{"b", -1, -1.0f, true, "-"},
        Case{"s", -1, -1.0f, false, "12"}, Case{"missing", -1, -1.0f, false, "-"}}) {
    // Each value is read as all four types. Ints and floats convert into each other, with the
    // fraction cut toward zero: 2.75 gives 2 and -2.75 gives -2. Bools and texts do not convert,
    // so "12" is no 12 and true is no 1; those reads give the fallback.
    std::string path = std::string("F.txt?tag=") + c.tag;
    EXPECT_EQ(saves.load_int(path, -1), c.as_int) << c.tag;
    EXPECT_EQ(saves.load_float(path, -1.0f), c.as_float) << c.tag;
    EXPECT_EQ(saves.load_bool(path, false), c.as_bool) << c.tag;
    EXPECT_EQ(saves.load_string(path, "-"), c.as_string) << c.tag;
  }
  EXPECT_EQ(saves.load_int("F.txt?tag=nan", -1), -1);
  EXPECT_EQ(saves.load_int("F.txt", -1), -1) << "a whole file is no value";
}

TEST(StoresCache, OnlyChangedValuesAreWritten) {
  auto writer = std::make_unique<RecordingWriter>();
  // Taken before the move, since the stores own the writer afterwards. Moving the pointer leaves
  // the object where it is, so the reference stays good as long as the stores live.
  RecordingWriter& recorded = *writer;
  CachedStores stores(std::move(writer));
  stores.plain_prefs().set_int("A", 1);
  stores.saves().save("F.txt?tag=t", 1);
  stores.commit();
  stores.plain_prefs().set_int("A", 1);   // as stored
  stores.saves().save("F.txt?tag=t", 2);  // changed, then changed back
  stores.saves().save("F.txt?tag=t", 1);
  stores.protected_prefs().remove("Never");
  // Nothing is left to write here: A has its stored value, t is back at 1, and the removed key
  // never existed. The writer is not called at all, so written gets no entry, not even a 0.
  stores.commit();
  stores.plain_prefs().set_float("A", 1.0f);  // the same number of another type is a change
  stores.commit();
  EXPECT_EQ(recorded.written, (std::vector<size_t>{2, 1}));
}

TEST(StoresCache, AFailedWriteKeepsTheChangesAndRetries) {
  auto writer = std::make_unique<RecordingWriter>();
  RecordingWriter& recorded = *writer;
  CachedStores stores(std::move(writer));
  recorded.fail = true;
  stores.protected_prefs().set_int("Gold", 100);
  stores.saves().save("F.txt?tag=Paid", true);
  stores.commit();
  EXPECT_TRUE(stores.last_write_failed());
  EXPECT_NE(stores.write_error().find("disk full"), std::string::npos);
  EXPECT_EQ(stores.protected_prefs().get_int("Gold"), 100) << "the game keeps seeing its own writes";

  stores.plain_prefs().set_int("Later", 1);
  recorded.fail = false;
  // Gold and Paid are still waiting from the failed commit and Later joins them, which makes 3
  // rows in one write.
  stores.commit();
  EXPECT_FALSE(stores.last_write_failed());
  EXPECT_TRUE(stores.write_error().empty());
  EXPECT_EQ(recorded.written, (std::vector<size_t>{3})) << "the failed frame goes through with the next";
}

TEST(StoresCache, TheEngineCommitsEachFrameOnce) {
  auto writer = std::make_unique<RecordingWriter>();
  RecordingWriter& recorded = *writer;
  CachedStores stores(std::move(writer));
  // The free functions protected_prefs() and saves(), which the hook below calls, reach these
  // stores from here on.
  set_stores(&stores);
  Engine engine;
  commit_stores_each_frame(engine);
  // Gold drops by 10 in each frame, so its row changes both times. Owned changes only in the first
  // frame and is already true in the second, which gives 2 rows and then 1.
  engine.add_hook(EnginePhase::before_update, [] {
    protected_prefs().set_int("Gold", protected_prefs().get_int("Gold") - 10);
    saves().save("Item.txt?tag=Owned", true);
  });
  engine.frame(false);
  engine.frame(false);
  EXPECT_EQ(recorded.written, (std::vector<size_t>{2, 1})) << "paying and receiving go in one write";
  // The stores are local to this test, so the shared pointer must not outlast them.
  set_stores(nullptr);
}

}  // namespace
}  // namespace zub
