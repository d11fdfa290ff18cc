// A stored fighter file that something has damaged: a real file written for a template, then each of
// its tags kept, dropped, or given another type or value, and read back by every screen's reader.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fighter/fighter_file_read.h"
#include "fighter/fighter_file_write.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/storage/stores.h"

namespace {

const zub::Templates& content() {
  static const zub::Templates loaded = zub::load_templates(ZUB_CONTENT_DIR);
  return loaded;
}

zub::StoredValue damaged(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegral<int>();
    case 1:
      return in.ConsumeFloatingPoint<float>();
    case 2:
      return in.ConsumeBool();
    default:
      return in.ConsumeRandomLengthString(64);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const zub::Templates& templates = content();
  const auto fighters = templates.fighters.all();
  std::unique_ptr<zub::Stores> stores = zub::memory_stores();
  zub::set_stores(stores.get());
  zub::FighterStats written = fighters[in.ConsumeIntegralInRange<std::size_t>(0, fighters.size() - 1)];
  const std::string file = "Fuzzed";
  zub::Save_Custom_SaveFile(written, file, zub::writers::CreateNewPlayer);
  zub::SaveStore& saves = stores->saves();
  bool touched = false;
  for (const std::string& tag : saves.tags(zub::tag_path(file, ""))) {
    const std::string path = zub::tag_path(file, tag);
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0:
        break;
      case 1:
        saves.remove(path), touched = true;
        break;
      default:
        saves.set(path, damaged(in)), touched = true;
        break;
    }
  }
  for (const zub::ReaderOptions& options :
       {zub::readers::SelectionScene, zub::readers::ShowMultiplayerFighter, zub::readers::SpawnScript,
        zub::readers::Career, zub::readers::LoadCustomPlayers, zub::readers::Moves_Custom,
        zub::readers::Load_Custom_Fighter}) {
    zub::FighterStats read = fighters[0];
    // A file as it was written always reads.
    if (!zub::Load_Saved_PlayerStats_To_GO(read, file, options) && !touched) std::abort();
  }
  zub::set_stores(nullptr);
  return 0;
}
