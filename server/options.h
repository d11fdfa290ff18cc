#pragma once
// The command line of zub-server.

#include <filesystem>
#include <optional>
#include <string>

#include "http_date.h"

namespace zub::server {

struct Options {
  std::filesystem::path data;     // data folder: the database and the optional campaign.yaml
  std::filesystem::path content;  // served under /content/; DATA/content when not given
  std::string host = "127.0.0.1";
  int port = 8080;  // 0 picks a free port
  Clock clock;      // --date YYYY-MM-DD, else the environment's ZUB_SERVER_DATE, else the real date
};

// Parses argv; on --help or an error prints the message and returns the exit code to leave with.
struct ParsedOptions {
  std::optional<Options> options;
  int exit_code = 0;
};
ParsedOptions parse_options(int argc, char** argv);

}  // namespace zub::server
