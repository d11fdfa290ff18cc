/*
 * Gathers the event names in a controller's clips and tests each against the components' handler
 * tables.
 */
#include "platform/animation/event_check.h"

#include <set>

namespace zub {

std::vector<std::string> event_names(const Controller& controller) {
  // The set gives both the sorting and the removal of duplicates.
  std::set<std::string> names;
  for (const Layer& layer : controller.layers)
    for (const State& state : layer.states)
      for (const Motion& motion : state.motions)
        for (const ClipEvent& e : motion.clip->events) names.insert(e.function);
  return {names.begin(), names.end()};
}

std::vector<std::string> unhandled_events(const Controller& controller,
                                          std::span<const Component* const> handlers) {
  std::vector<std::string> missing;
  for (const std::string& name : event_names(controller)) {
    bool handled = false;
    // One component with a handler is enough to count the name as handled.
    for (const Component* c : handlers) handled = handled || c->event_handlers().contains(name);
    if (!handled) missing.push_back(name);
  }
  return missing;
}

}  // namespace zub
