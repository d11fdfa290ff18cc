#pragma once
// Another program of the build, run beside the benchmark: its standard input read from a file, one of
// its outputs handed over a line at a time as it comes, the other dropped.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zub::bench {

class ChildProcess {
 public:
  enum class Output { standard_output, standard_error };
  // argv[0] is the program, a path or a name on PATH; env adds NAME=VALUE words to the benchmark's own
  // environment.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::filesystem::path& input, Output read);
  ~ChildProcess();  // ends the program if it still runs, and waits for it
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line without its end, or none once the program has closed its output.
  std::optional<std::string> next_line();
  // Waits for the program to end: its exit status, or -1 when a signal ended it.
  int wait_for_exit();
  // Asks it to stop (SIGTERM), then makes it (SIGKILL) when it has not after two seconds.
  void stop();

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string buffer_;
};

// A new empty folder under the temporary folder, removed with the object.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  std::filesystem::path path;
};

}  // namespace zub::bench
