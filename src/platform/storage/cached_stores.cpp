/*
 * Gathers the pending changes of the three caches into one write and settles them once it
 * succeeds. It also holds the program's current stores, which set_stores must provide before
 * stores() is called.
 */
#include "platform/storage/cached_stores.h"

#include <cstdlib>

#include "platform/log.h"

namespace zub {

void CachedStores::commit() {
  // These are references to the live change maps, so nothing may settle before the write is done.
  FrameChanges changes{protected_.table().changes(), plain_.table().changes(), saves_.table().changes()};
  if (changes.protected_prefs.empty() && changes.plain_prefs.empty() && changes.saves.empty()) return;
  if (writer_) {
    std::string error = writer_->write(changes);
    if (!error.empty()) {
      // Logged once: the same write is tried again every frame until it goes through.
      if (write_error_.empty()) log::error("the game could not be saved, retrying: {}", error);
      write_error_ = "The game could not be saved (" + error + "); it keeps trying.";
      // Returning before settle() keeps the changes pending, so the next commit sends them again
      // together with newer ones.
      return;
    }
    if (!write_error_.empty()) log::info("the game is saved again");
  }
  protected_.table().settle();
  plain_.table().settle();
  saves_.table().settle();
  write_error_.clear();
}

std::unique_ptr<Stores> memory_stores() { return std::make_unique<CachedStores>(); }

namespace {
// Not owned: the caller of set_stores keeps the object alive.
Stores* current = nullptr;
}

Stores& stores() {
  if (!current) {
    log::error("the stores were used before the program set them");
    std::abort();
  }
  return *current;
}

void set_stores(Stores* stores) { current = stores; }

}  // namespace zub
