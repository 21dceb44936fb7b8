#pragma once

namespace eng {
class Node;
class Sprite;
} // namespace eng
class BeverageContainerSprite;
class BeverageContainerSpriteDelegate;

// The drink of a display scene, rebuilt by the shared state's drinkKind
// around the liquid the earlier scenes handed on: the glass pictures, the
// container taken over (none for hot coffee, whose surface is a plain
// picture) and the level at which drinking ends.
struct DisplayDrink {
    BeverageContainerSprite* container = nullptr; // child of the drink node
    eng::Sprite* glassFront = nullptr;
    eng::Sprite* coffeeSurface = nullptr; // hot coffee only

    // Builds into drinkNode (a 320 × 480 box) and, for coffee, the counter
    // strip into the background holder. A kind other than the four builds
    // nothing. The container gets its empty level and the delegate.
    static DisplayDrink build(eng::Node* drinkNode, eng::Node* backgroundHolder,
                              BeverageContainerSpriteDelegate* delegate);

    // Where drinking stops for a glass of the given kind and number.
    static float emptyLevel(int drinkKind, int glassIndex);
};
