/*
 * Runs a command with one output stream on a pipe, hands that stream out by lines and ends the
 * process; it also keeps a temporary folder. A positive pid_ means a child still to be waited for,
 * so waiting and stopping both reset it to -1.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace zub::bench {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           const std::filesystem::path& input, Output read) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return;
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<char*> args, envp;
  // The pointers lead into argv and environment, so neither may change until the spawn is done.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  const int kept = read == Output::standard_output ? STDOUT_FILENO : STDERR_FILENO;
  const int dropped = read == Output::standard_output ? STDERR_FILENO : STDOUT_FILENO;
  // The actions run in this order in the child: the pipe must be duplicated before its ends are
  // closed.
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], kept);
  posix_spawn_file_actions_addopen(&actions, dropped, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, reading would never reach the end of the stream.
  close(pipe_ends[1]);
  fd_ = pipe_ends[0];
}

ChildProcess::~ChildProcess() {
  stop();
  if (fd_ >= 0) close(fd_);
}

std::optional<std::string> ChildProcess::next_line() {
  for (;;) {
    // Serves buffered lines first: "a\nb\n" read at once gives two calls their line.
    if (const auto end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    char chunk[4096];
    const ssize_t n = fd_ < 0 ? 0 : ::read(fd_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, std::size_t(n));
  }
}

int ChildProcess::wait_for_exit() {
  if (pid_ <= 0) return -1;
  // Drains the pipe first, since a child blocked on a full pipe would never exit.
  while (next_line()) {
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // Death by a signal gives -1, as does having no child.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::stop() {
  if (pid_ <= 0) return;
  int status = 0;
  // A result of 0 means still running: it gets SIGTERM, two seconds of grace, then SIGKILL.
  if (waitpid(pid_, &status, WNOHANG) == 0) {
    kill(pid_, SIGTERM);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > give_up) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  pid_ = -1;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zub-bench-XXXXXX").string();
  // mkdtemp writes the final name into pattern; on failure path stays empty and nothing is removed
  // later.
  if (mkdtemp(pattern.data())) path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

}  // namespace zub::bench
