#pragma once
// Wrap-around browsing, as every carousel, store and list of the menus does it: a step left from the
// first entry lands on the last, a step right from the last on the first, and a position that lies
// beyond a list (after the list changed under it) is taken modulo its length.
namespace zub {

// The position `delta` steps from `index` in a list of `count` entries; 0 for an empty list.
constexpr int wrap_step(int index, int delta, int count) {
  if (count <= 0) return 0;
  const int moved = (index + delta) % count;
  return moved < 0 ? moved + count : moved;
}

// `index` brought into a list of `count` entries the same way.
constexpr int wrap_index(int index, int count) { return wrap_step(index, 0, count); }

}  // namespace zub
