/*
 * Turns clip JSON into a shelf of shared clips kept by name, and builds controllers whose clip
 * names are looked up on that shelf. A clip has to be added before the controller that names it,
 * since an unknown name resolves to null. Text that does not parse is reported as a test failure
 * with the parser's error, but the test runs on.
 */
#pragma once
// Clips and controllers for the animator's tests, written in the bake's JSON forms.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/animation/clip_json.h"
#include "platform/animation/controller_json.h"

namespace zub::testing {

class ClipShelf {
 public:
  void add(const std::string& name, const std::string& json) {
    std::string error;
    auto clip = parse_clip_json(json, error);
    EXPECT_TRUE(clip) << error;
    if (clip) clips_[name] = std::make_shared<const Clip>(std::move(*clip));
  }
  std::shared_ptr<Controller> controller(const std::string& json) const {
    std::string error;
    auto c = parse_controller_json(
        json,
        [this](std::string_view name) -> std::shared_ptr<const Clip> {
          auto it = clips_.find(std::string(name));
          return it == clips_.end() ? nullptr : it->second;
        },
        error);
    EXPECT_TRUE(c) << error;
    return c;
  }

 private:
  std::map<std::string, std::shared_ptr<const Clip>> clips_;
};

}  // namespace zub::testing
