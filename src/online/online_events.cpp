/*
 * Loads the events and league classes from the content file and works out promotion and
 * relegation. online_content keeps one loaded copy for the whole run, whose class list has the
 * form league_standing expects: lowest class first, each with its own limit.
 */
#include "online/online_events.h"

#include <algorithm>

#include "platform/resources/content_file.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

// Reads a required number that may be zero but not negative. The code after each check relies on
// fail throwing, since it goes on to use the node.
int whole(const content::Node& map, std::string_view key) {
  const content::Node* n = map.find(key);
  if (!n) map.fail(std::string("needs \"") + std::string(key) + "\"");
  const int v = n->as_int();
  if (v < 0) n->fail("must not be negative");
  return v;
}

}  // namespace

OnlineContent load_online_content(const std::filesystem::path& file) {
  const content::Node doc = content::read(file);
  OnlineContent out;
  const content::Node* events = doc.find("events");
  const content::Node* classes = doc.find("classes");
  if (!events || !classes) doc.fail("needs the keys \"events\" and \"classes\"");
  for (const content::Node& e : events->items()) {
    const content::Node* name = e.find("name");
    if (!name) e.fail("an event needs a name");
    out.events.push_back({name->text(), whole(e, "fee"), whole(e, "gold"), whole(e, "ability")});
  }
  for (const content::Node& c : classes->items()) {
    const content::Node* name = c.find("name");
    if (!name) c.fail("a class needs a name");
    out.classes.push_back({name->text(), whole(c, "limit")});
  }
  if (out.events.empty() || out.classes.empty()) doc.fail("needs at least one event and one class");
  return out;
}

const OnlineContent& online_content() {
  // Loaded on the first call. If loading throws, the static stays uninitialised and the next call
  // tries again.
  static const OnlineContent loaded =
      load_online_content(resources::root() / "content" / "online" / "events.yaml");
  return loaded;
}

// Moves at most one class per call, however many points there are. With limits 10 and 20, 11
// points in class 0 give class 1 with 0 points, while exactly 10 stay. In class 1, -1 points give
// class 0 with 10 - 3 = 7.
LeagueStanding league_standing(int points, int league_class, const std::vector<LeagueClass>& classes) {
  const int last = static_cast<int>(classes.size()) - 1;
  // A stored class outside the list is pulled to its nearest end, which keeps the indexing below
  // in range.
  LeagueStanding s{std::clamp(league_class, 0, std::max(last, 0)), points, false, false};
  if (classes.empty()) return s;
  const int limit = classes[static_cast<std::size_t>(s.league_class)].limit;
  if (points > limit && s.league_class < last) {
    ++s.league_class;
    s.points = 0;
    s.promoted = true;
  } else if (points < 0 && limit != 0 && s.league_class > 0) {
    --s.league_class;
    s.points = classes[static_cast<std::size_t>(s.league_class)].limit - kRelegationMargin;
    s.relegated = true;
  }
  // Negative points that cause no relegation end at 0, as does a lower limit smaller than the
  // margin.
  s.points = std::max(s.points, 0);
  return s;
}

}  // namespace zub
