#pragma once
// The switch between the editor's main page (name, country, weight class) and its looks pages: the
// screen's background takes the looks picture and one set of objects gives way to another. Which page
// is open is the scene's own business; this only dresses the screen for it.
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Image;
class Object;
struct Sprite;

class PlayerLooks : public Component {
 public:
  std::shared_ptr<Sprite> Main_Customize_Sprite;  // the background of the main page; none: left as is
  std::shared_ptr<Sprite> Looks_Sprite;           // and of the looks pages
  Image* MainImage_BG = nullptr;                  // the background that takes them; optional
  std::vector<Object*> Hide_ByStart;              // hidden when the looks pages open
  std::vector<Object*> Show_ByStart;              // shown when they open

  void Start_Looks();
  void Back_MainScene();
};

}  // namespace zub
