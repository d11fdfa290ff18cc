#pragma once
// zub-drive's program: parses the options of the driver's interface, boots as the game does, and
// answers the commands of standard input until it ends. Programs with scenes of their own (the
// window check) reuse it with another start-up scene.
#include <string_view>

namespace zub::drive {

int run_program(int argc, char** argv, std::string_view start_scene);

}  // namespace zub::drive
