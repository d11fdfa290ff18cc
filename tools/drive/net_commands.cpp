// Web requests in the driver: a frame waits for the open ones, so that a script sees the same answers
// at the same frames however fast the server is.
#include "drive/driver.h"
#include "platform/net/http.h"

namespace zub::drive {

constexpr double request_wait_seconds = 2;  // the longest a frame waits

ZUB_DRIVE_COMMANDS(net) {
  table.setup("net", [](Driver& driver) {
    driver.engine().add_hook(EnginePhase::input, [] {
      if (net::open_requests() > 0) net::wait_for_requests(request_wait_seconds);
    });
  });
}

}  // namespace zub::drive
