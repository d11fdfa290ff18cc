#pragma once
// Captures what the log writes while it lives.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"

namespace zub::testing {

class LogCapture {
 public:
  LogCapture()
      : path_(std::filesystem::temp_directory_path() /
              ("zub_fighter_test_" + std::to_string(::getpid()) + ".log")) {
    log::open_file(path_.string());
  }
  ~LogCapture() { log::open_file(""); }
  // Everything written so far; closes the capture.
  std::string text() {
    log::open_file("");
    std::ifstream in(path_);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zub::testing
