/*
 * Reads the command line into Options, fills in the defaults that depend on other values, and
 * hands back either the options or an exit code.
 */
#include "options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace zub::server {

ParsedOptions parse_options(int argc, char** argv) {
  CLI::App app{"The Zub game's web server: backups, online fighters, promotions and content."};
  Options options;
  std::string content;
  std::string date;
  app.add_option("--data", options.data, "Data folder")->required();
  app.add_option("--content", content, "Folder served under /content/ (default DATA/content)");
  app.add_option("--host", options.host, "Address to listen on");
  app.add_option("--port", options.port, "Port; 0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--date", date, "Day to answer as today, YYYY-MM-DD (default: ZUB_SERVER_DATE, else today)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help as a ParseError too; exit prints the fitting text and returns 0 for
    // help, nonzero for a real error.
    return {std::nullopt, app.exit(e)};
  }
  // The command line wins over the environment. An empty value on either side counts as not given,
  // which leaves clock.day unset.
  if (date.empty()) {
    const char* variable = std::getenv("ZUB_SERVER_DATE");
    if (variable) date = variable;
  }
  if (!date.empty()) {
    options.clock.day = parse_day(date);
    if (!options.clock.day) {
      std::fprintf(stderr, "--date: not a day of the form YYYY-MM-DD: %s\n", date.c_str());
      return {std::nullopt, 2};
    }
  }
  // Resolved only after parsing, because the default depends on --data.
  options.content = content.empty() ? options.data / "content" : std::filesystem::path(content);
  return {options, 0};
}

}  // namespace zub::server
