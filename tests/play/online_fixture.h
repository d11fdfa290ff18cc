/*
 * Runs each test against its own server process, started in SetUp and stopped in TearDown. Server
 * and game use separate subfolders of one temporary folder, so the server's files outlast a
 * restart within a test. Settings and the unreachable flag are global, hence their reset at the
 * end.
 */
#pragma once
// A driver whose game talks to a real zub-server on the loopback address, with its own data folder.
#include <map>
#include <memory>

#include "drive_fixture.h"
#include "fighter/templates.h"
#include "platform/device/data_folder.h"
#include "platform/device/network.h"
#include "platform/device/settings.h"
#include "platform/resources/resources.h"
#include "scenes/scenes.h"
#include "server_process.h"

namespace zub::testing {

class OnlineDriveTest : public DriveTest {
 protected:
  void SetUp() override {
    set_data_folder(folder.path() / "game");
    resources::set_root(ZUB_ASSETS_DIR);
    set_templates(load_templates(ZUB_CONTENT_DIR));
    register_scenes();
    start_server();
  }
  void TearDown() override {
    server.reset();
    set_settings({});
    set_network_unreachable(false);
  }
  void start_server(std::vector<std::string> extra = {},
                    std::map<std::string, std::string> environment = {}) {
    // The old process goes before its successor opens the same folder.
    server.reset();
    server = std::make_unique<server::test::ServerProcess>(folder.path() / "server", std::move(extra),
                                                           std::move(environment));
    point_at(server->url());
  }
  // Every address of the game on that server.
  static void point_at(const std::string& url) {
    // Starts from default settings, so earlier overrides are dropped.
    Settings s;
    use_server(s, url);
    set_settings(std::move(s));
  }
  int get_int(const std::string& store, const std::string& key) {
    // A missing or non-numeric value reads as 0.
    auto v = ok("get " + store + " " + key)["value"];
    return v.is_number() ? v.get<int>() : 0;
  }

  // Declared before `server`, so it is destroyed after it.
  server::test::TempFolder folder;
  std::unique_ptr<server::test::ServerProcess> server;
};

}  // namespace zub::testing
