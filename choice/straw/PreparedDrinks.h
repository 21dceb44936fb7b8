#pragma once

// What a player would carry into a straw scene, for opening it directly
// (--scene): a filled glass of the chosen kind and the decoration scene's
// three layers (its background, empty lower and upper decorations).

namespace eng {
class Node;
}
class BeverageContainerSprite;

namespace PreparedDrinks {

struct Layers {
    eng::Node* background = nullptr;
    eng::Node* lower = nullptr;
    eng::Node* upper = nullptr;
};

// Autoreleased; the scene built next takes them over.
BeverageContainerSprite* fullColaGlass(int glassIndex);
BeverageContainerSprite* fullJuiceGlass(int glassIndex);
BeverageContainerSprite* smoothieCup(int cupIndex, int flavour);
Layers decorationLayers(const char* background);

} // namespace PreparedDrinks
