#pragma once
// Where the on-screen controls are, so that the keyboard can press them as a hand would. A control
// registers itself under its role ("stick", "special1".."special3", "ground1".."ground3",
// "ground strike", "struggle") and reports its rectangle while a finger there would reach it: shown,
// laid out on the screen and not faded out.
#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zub {

struct TouchTarget {
  glm::vec2 centre{0};  // window pixels from the bottom left
  glm::vec2 size{0};    // pixels
};

class TouchTargets {
 public:
  // where() answers none while no finger would reach the control. Returns a handle for remove().
  int add(std::string role, std::function<std::optional<TouchTarget>()> where);
  void remove(int handle);
  // The first shown control of that role.
  std::optional<TouchTarget> find(std::string_view role) const;
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    int handle;
    std::string role;
    std::function<std::optional<TouchTarget>()> where;
  };
  std::vector<Entry> entries_;
  int next_ = 1;
};

}  // namespace zub
