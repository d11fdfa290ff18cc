/*
 * Sends each line through one shared spdlog logger, whose first sink is standard error and whose
 * optional second sink is the log file.
 */
#include "platform/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>

namespace zub::log {
namespace {

std::atomic<int> errors{0};

spdlog::logger& logger() {
  // Built on first use, so logging works at any point of start-up. The info level drops debug
  // lines.
  static std::shared_ptr<spdlog::logger> instance = [] {
    auto l = std::make_shared<spdlog::logger>("zub", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *instance;
}

}  // namespace

void write(Level level, std::string_view line) {
  switch (level) {
    case Level::debug:
      logger().debug(line);
      break;
    case Level::info:
      logger().info(line);
      break;
    case Level::warn:
      logger().warn(line);
      break;
    case Level::error:
      ++errors;
      logger().error(line);
      break;
  }
}

int error_count() { return errors.load(); }

void open_file(const std::string& path) {
  // The first sink is standard error and must stay. The new file is truncated when it opens.
  auto& sinks = logger().sinks();
  while (sinks.size() > 1) sinks.pop_back();
  if (!path.empty()) sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
}

}  // namespace zub::log
