// `bot off|masher|boxer|grappler|turtle`: from then on a scripted player fights by touches alone, at
// a person's pace: it reacts to what it saw a fifth of a second ago, and taps six times a second at most.
#include <fmt/format.h>

#include <memory>

#include "drive/bot_player.h"
#include "drive/driver.h"
#include "platform/scene/engine.h"

namespace zub::drive {
namespace {

constexpr int kReactionFrames = 12;  // 0.2 s

struct Bot {
  std::unique_ptr<BotPlayer> player;
  BotHands hands;
  Memory memory{kReactionFrames};

  // Runs at the end of every frame: the touches it decides on reach the game in the next one.
  void frame(Driver& driver) {
    if (!player) return;
    glm::vec2 screen(driver.options().width, driver.options().height);
    memory.push(look(driver.engine(), screen));
    player->frame(memory.seen(), hands);
    hands.frame();
  }
};

Json bot(Driver& driver, const Args& args) {
  args.expect(1);
  std::optional<BotKind> kind = bot_kind(args.word(0));
  if (!kind)
    throw CommandError(
        fmt::format("no such player: \"{}\"; off, masher, boxer, grappler or turtle", args.word(0)));
  Bot& b = driver.state<Bot>();
  b.hands.release();
  b.memory.clear();
  b.player.reset();
  if (*kind != BotKind::off) b.player = std::make_unique<BotPlayer>(*kind, driver.options().seed * 7919 + 17);
  return Json{{"bot", args.word(0)}};
}

}  // namespace

ZUB_DRIVE_COMMANDS(bot) {
  table.setup("bot", [](Driver& driver) {
    driver.engine().add_hook(EnginePhase::commit, [&driver] { driver.state<Bot>().frame(driver); });
  });
  table.command("bot", "bot off|masher|boxer|grappler|turtle", bot);
}

}  // namespace zub::drive
