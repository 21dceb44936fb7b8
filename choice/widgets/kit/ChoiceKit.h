#pragma once

// Pieces shared by the choice scenes: grid cells, the big choice button,
// picture swaps and the extra layers a scene layer holds until its factory
// adds them to the scene.

#include "engine/ui/MenuItem.h"
#include "shell/scene/HeldLayer.h"

#include <string>

namespace eng {
class Layer;
class Menu;
class Node;
class Scene;
class Sprite;
} // namespace eng

namespace ChoiceKit {

// "name_%d.png" with n.
std::string numbered(const char* format, int n);

// A grid cell: the cell frame with the item's picture at its centre, the
// frame's highlighted picture when selected or disabled. Null when the
// frame picture is missing.
eng::MenuItem* makeCell(const std::string& picture, int tag, eng::MenuItem::Callback onPick);

// The big button that opens a grid: a frame with a label picture at its
// centre, in its own menu at the layer's origin.
eng::Menu* makeChoiceButton(const std::string& label, eng::Vec2 position, eng::MenuItem::Callback onPress);

// Shows another picture in the sprite, at that picture's full size; a
// missing picture leaves the sprite as it was.
void showPicture(eng::Sprite* sprite, const std::string& file);

// Moves a node that may still belong to another scene under `parent`,
// keeping it alive over the move.
void adopt(eng::Node* node, eng::Node* parent, int zOrder);

// The extra layers of the glass and straw scenes, each pinned for the
// design box: buttons, content and navigation at the bottom left, the
// advert bar at the top centre.
struct ChoiceSceneLayers {
    HeldLayer button, content, top, navigation;
    bool make();
    // Content at z 2, buttons and then navigation at 3, the top bar at 4.
    void handTo(eng::Node* scene);
};

} // namespace ChoiceKit
