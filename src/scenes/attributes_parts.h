#pragma once
// The parts of the attribute screen: its attribute rows and its training panel.
#include "progression/abillity_script.h"
#include "progression/training_points.h"
#include "scenes/store_parts.h"

namespace zub::attributes_parts {

// The five rows (name, bar, figure and a raise button) into the screen's component; returns the height used.
float attribute_rows(Abillity_Script& screen, Object& parent, float width, float top);
// The training panel over the whole screen, its run on the screen's object.
TrainingPoints* training_panel(store_parts::Screen& s, Abillity_Script& screen);
// The bar of the training pictures' download at the bottom of the stage.
void picture_download(store_parts::Screen& s);

}  // namespace zub::attributes_parts
