// The device's small services: the id, links, reachability, the data folder and the screen.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "../storage/temp_folder.h"
#include "platform/device/data_folder.h"
#include "platform/device/device_id.h"
#include "platform/device/links.h"
#include "platform/device/network.h"
#include "platform/device/screen.h"

namespace zub {
namespace {

using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

TEST(DeviceId, IsMadeOnceAndKept) {
  TempFolder folder;
  // The first call writes the id, 32 lowercase hexadecimal digits, and the later call with the
  // same folder must read it back.
  std::string id = load_or_make_device_id(folder.path());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(load_or_make_device_id(folder.path()), id);
  TempFolder other;
  // A different folder gives a different id, so the id belongs to the data folder and not to the
  // machine.
  EXPECT_NE(load_or_make_device_id(other.path()), id);
  // A file whose content isn't an id counts as none: a new id is made and written over it,
  // followed by a newline.
  write_bytes(folder / "device-id", "not an id\n");
  std::string remade = load_or_make_device_id(folder.path());
  EXPECT_NE(remade, id);
  EXPECT_EQ(read_bytes(folder / "device-id"), remade + "\n");
}

// The scheme is matched without regard to case and something must follow it, so "https:" alone is
// refused. A space or a line break anywhere refuses the link, even behind an allowed scheme.
TEST(Links, OnlyWebMailAndStoreLinksAreAllowed) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c :
       {Case{"https://example.org/page", true}, Case{"HTTP://example.org", true},
        Case{"mailto:help@example.org?subject=Support%20Zub", true},
        Case{"market://details?id=org.zub.other", true}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"example.org", false}, Case{"https:", false},
        Case{"https://a.org/x y", false}, Case{"https://a.org/\n;rm", false}, Case{"", false}}) {
    EXPECT_EQ(link_allowed(c.url), c.allowed) << c.url;
  }
  // open_link applies the same rule itself and answers false, so callers need not ask link_allowed
  // first.
  EXPECT_FALSE(open_link("file:///etc/passwd"));
}

TEST(Network, TheServerOnThisMachineIsReachable) {
  struct Case {
    const char* url;
    const char* host;
    bool loopback;
  };
  for (const Case& c :
       {Case{"http://127.0.0.1:8080/x", "127.0.0.1", true}, Case{"http://localhost", "localhost", true},
        Case{"https://user@[::1]:9/", "::1", true}, Case{"http://127.9.9.9", "127.9.9.9", true},
        Case{"http://128.0.0.1/", "128.0.0.1", false}, Case{"https://example.org:443", "example.org", false},
        Case{"http://localhost.example.org", "localhost.example.org", false}}) {
    // The host is what is left without scheme, user, port, path and the brackets of an IPv6
    // address.
    EXPECT_EQ(url_host(c.url), c.host) << c.url;
    // The whole of 127.x.x.x is loopback, not just 127.0.0.1. Names must match in full, so
    // localhost.example.org is an outside host.
    EXPECT_EQ(is_loopback_host(url_host(c.url)), c.loopback) << c.url;
  }
  // A loopback host counts as reachable whatever the network does. For other addresses, and for no
  // address, the answer is whether an interface is up, so the test holds on a machine that is
  // offline too.
  EXPECT_TRUE(network_reachable("http://127.0.0.1:5000"));
  EXPECT_EQ(network_reachable("https://example.org"), interface_up());
  EXPECT_EQ(network_reachable(""), interface_up());
}

TEST(DataFolder, FollowsTheXdgDataHome) {
  const char* saved = getenv("XDG_DATA_HOME");
  // Copied before setenv, which may overwrite the text that getenv points to.
  std::string kept = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(default_data_folder(), std::filesystem::path("/srv/data/zub"));
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(default_data_folder().filename(), "zub");
  EXPECT_TRUE(default_data_folder().is_absolute()) << "a relative XDG_DATA_HOME is ignored";
  // Put back as it was, with unset kept apart from set, because the environment is shared by the
  // tests that follow in this process.
  if (saved) {
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }

  TempFolder folder;
  // Makes the missing parent folders as well; an empty string means that there was no error.
  EXPECT_EQ(make_data_folder(folder / "a/b"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b"));
}

TEST(Screen, ReportsTheWindowAndItsDisplay) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Hidden, so that no window shows up during a test run.
  SDL_Window* window = SDL_CreateWindow("screen", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  ScreenInfo info = screen_info(window);
  EXPECT_EQ(info.window_width, 640);
  EXPECT_EQ(info.window_height, 360);
  // Only a lower bound, as width may differ from window_width. A dpi of 0 is accepted below as
  // well.
  EXPECT_GE(info.width, 640);
  EXPECT_GT(info.display_width, 0);
  EXPECT_GT(info.display_height, 0);
  EXPECT_GE(info.dpi, 0.0f);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace zub
