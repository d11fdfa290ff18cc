#pragma once
// The career scene's covers: the reward box display and the one-time notices.
#include <string>

#include "platform/scene/object.h"

namespace zub {

class Unboxing;
class FirstTimeCareer;
class Hints_AbillityShow;

// The box display: a shade over the whole screen with the three rewards and the collect button;
// hidden until the map opens a box.
Unboxing* box_display(Object& canvas, std::string title = "PAGE REWARD");

// The welcome, rating, champion, win and hint notices, all hidden, handed to their components.
void career_notices(Object& canvas, FirstTimeCareer& first, Hints_AbillityShow& hints);

}  // namespace zub
