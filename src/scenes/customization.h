#pragma once
// "Customization", the fighter editor, and "CustomizationOnline", the same editor for the online
// fighter: the fighter on a podium, the camera on the part being edited, and four pages of controls.
namespace zub {

void register_customization();

}  // namespace zub
