#include "platform/scene/engine.h"

int main() {
  zub::Engine engine;
  return 0;
}
