// The records that come back from the server: the backup of the owned fighters, the online opponent,
// the moves and the progress. The first byte picks the reader; the rest is the record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/templates.h"
#include "online/fighter_record.h"
#include "online/moves_record.h"
#include "online/progress_record.h"
#include "platform/storage/stores.h"

namespace {

const zub::Templates& content() {
  static const zub::Templates loaded = zub::load_templates(ZUB_CONTENT_DIR);
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const zub::Templates& templates = content();
  std::unique_ptr<zub::Stores> stores = zub::memory_stores();
  zub::set_stores(stores.get());
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  static const std::vector<std::string> keys = {"Gold", "Silver", "AbillityPoints", "Boosts"};
  switch (data[0] % 4) {
    case 0:
      zub::record::read_backup_fighters(text, templates);
      break;
    case 1:
      zub::record::read_online_opponent(text, templates);
      break;
    case 2:
      zub::record::read_moves(text, templates);
      break;
    default:
      zub::record::read_progress(text, keys, templates);
      break;
  }
  zub::set_stores(nullptr);
  return 0;
}
