#pragma once
// For tests of content: which events a controller's clips call, and which of them no component of a
// set handles (those would be dropped in play).
#include <span>
#include <string>
#include <vector>

#include "platform/animation/controller.h"

namespace zub {

// The function names of every event in the controller's clips, sorted, each once.
std::vector<std::string> event_names(const Controller& controller);
// Those names that none of the components registers a handler for.
std::vector<std::string> unhandled_events(const Controller& controller,
                                          std::span<const Component* const> handlers);

}  // namespace zub
