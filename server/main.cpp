// zub-server: prints "listening on URL" as its first line, then serves until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "options.h"
#include "server.h"

int main(int argc, char** argv) {
  const zub::server::ParsedOptions parsed = zub::server::parse_options(argc, argv);
  if (!parsed.options) return parsed.exit_code;

  // Blocked before any thread starts, so that only the waiter below receives them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  try {
    zub::server::Server server(*parsed.options);
    const std::string url = server.bind();
    std::printf("listening on %s\n", url.c_str());
    std::fflush(stdout);
    std::thread waiter([&] {
      int signal = 0;
      sigwait(&stop_signals, &signal);
      server.stop();
    });
    // The listener can also end on its own; the waiter then ends with the process.
    waiter.detach();
    return server.run() ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zub-server: %s\n", e.what());
    return 1;
  }
}
