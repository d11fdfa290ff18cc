/*
 * Runs the real server program for a test and talks to it over HTTP. The constructor starts it as
 * a child process on a free port and learns its address from the first line it prints; client then
 * connects to that address and post sends forms to it. The process is ended by kill_now or by the
 * destructor, and its data stays in the TempFolder, so a second server can be started on the same
 * data.
 */
#include "server_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

namespace zub::server::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zub-server-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters in the string itself, so path_ is taken
  // from it only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ServerProcess::ServerProcess(const std::filesystem::path& data, std::vector<std::string> extra,
                             std::map<std::string, std::string> environment) {
  // Port 0 lets the system pick a free port, so servers of tests that run side by side do not
  // collide.
  std::vector<std::string> args = {ZUB_SERVER_PROGRAM, "--data", data.string(), "--host", "127.0.0.1",
                                   "--port",           "0"};
  args.insert(args.end(), extra.begin(), extra.end());
  // The child inherits the environment without its language settings and server date, so results
  // do not depend on the machine. A test that needs one of them passes it in the map, which is
  // added last.
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (text.starts_with("LANG=") || text.starts_with("LC_") || text.starts_with("ZUB_SERVER_DATE="))
      continue;
    env.push_back(text);
  }
  for (const auto& [name, value] : environment) env.push_back(name + "=" + value);

  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    execve(argv[0], argv.data(), envp.data());
    // Reached only if the program could not be started. _exit leaves without running the exit
    // handlers copied from the test process.
    _exit(127);
  }
  // The parent must drop its copy of the write end, or the loop below would wait forever when the
  // child dies without printing a line.
  close(out[1]);
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  const std::string prefix = "listening on ";
  if (!line.starts_with(prefix)) {
    // The test fails but nothing is thrown, so the object is complete and its destructor still
    // ends the child.
    ADD_FAILURE() << "zub-server did not start: \"" << line << "\"";
    return;
  }
  url_ = line.substr(prefix.size());
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) kill_now(SIGTERM);
}

void ServerProcess::kill_now(int signal) {
  // After a first call pid_ is -1, and kill with -1 would signal every process it is allowed to
  // reach.
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  int status = 0;
  // A server that does not stop within five seconds is ended, so a test never hangs on it.
  for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
  // Zero means still running after the 500 waits of 10 ms. If the loop has already collected the
  // child, waitpid returns -1 here and the forced end is skipped.
  if (waitpid(pid_, &status, WNOHANG) == 0) {
    ::kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

httplib::Client ServerProcess::client() const {
  httplib::Client client(url_);
  // The limits, in seconds, turn a server that hangs into a failed request.
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  return client;
}

httplib::Result post(httplib::Client& client, const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    // Names and values are encoded separately, so an & or = inside a value cannot be taken for a
    // separator: "a&b" is sent as "a%26b".
    body += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
  }
  return client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
}

}  // namespace zub::server::test
