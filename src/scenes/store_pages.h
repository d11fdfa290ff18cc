#pragma once
// The pages of the store screen, one per tab, each built into its own room of the panel.
#include "scenes/store_parts.h"

namespace zub::store_pages {

struct Page {
  Object* root = nullptr;  // shown while its tab is chosen
};

// The four pack stores in a grid.
Page packs(store_parts::Screen& screen, Object& parent, Object& beep);
// One item store: "gloves", "thai", "shorts", "hair" or "tattoo".
Page items(store_parts::Screen& screen, Object& parent, Object& beep, store_parts::ShownPlayer& shown,
           const std::string& kind);
// The coaches of the fighting styles.
Page coaches(store_parts::Screen& screen, Object& parent, Object& beep);

}  // namespace zub::store_pages
