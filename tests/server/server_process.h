#pragma once
// A zub-server program started for one test on a free loopback port, with its own data folder.

#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zub::server::test {

// A fresh folder under the system's temporary folder, removed when destroyed.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ServerProcess {
 public:
  // Starts the program with --data, --port 0 and the extra arguments, in an environment whose locale
  // variables are replaced by `environment`; waits for its "listening on" line. Fails the test when it does
  // not come.
  explicit ServerProcess(const std::filesystem::path& data, std::vector<std::string> extra = {},
                         std::map<std::string, std::string> environment = {});
  ~ServerProcess();  // SIGTERM, then wait
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& url() const { return url_; }
  httplib::Client client() const;
  // Sends the signal and waits for the process to end.
  void kill_now(int signal);

 private:
  pid_t pid_ = -1;
  std::string url_;
};

// POST of URL-encoded fields in the given order.
httplib::Result post(httplib::Client& client, const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace zub::server::test
