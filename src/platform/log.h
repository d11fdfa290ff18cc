#pragma once
// The log: one line an event, to standard error and to the log file of the data folder.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace zub::log {

enum class Level { debug, info, warn, error };

void write(Level level, std::string_view line);
// How many errors have been logged since start; the driver reports it.
int error_count();
// Where lines go besides standard error; empty closes the file.
void open_file(const std::string& path);

template <class... A>
void debug(fmt::format_string<A...> format, A&&... args) {
  write(Level::debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void info(fmt::format_string<A...> format, A&&... args) {
  write(Level::info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void warn(fmt::format_string<A...> format, A&&... args) {
  write(Level::warn, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void error(fmt::format_string<A...> format, A&&... args) {
  write(Level::error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace zub::log
