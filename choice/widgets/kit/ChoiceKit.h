#pragma once

// Pieces shared by the choice scenes: grid cells, the big choice button,
// picture swaps and the extra layers a scene layer holds until its factory
// adds them to the scene.

#include "engine/ui/MenuItem.h"
#include "shell/navigation/HandOver.h"
#include "shell/scene/HeldLayer.h"

#include <string>
#include <vector>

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
// frame picture is missing. Pictures packed ahead are shown from their
// frames.
inline constexpr const char* kCellFrame = "ui_xzk_1.png";
inline constexpr const char* kCellFrameSelected = "ui_xzk_2.png";
eng::MenuItem* makeCell(const std::string& picture, int tag, eng::MenuItem::Callback onPick,
                        const char* frame = kCellFrame, const char* frameSelected = kCellFrameSelected);

// The pictures of grids the scene of `owner` may open, one list a grid,
// packed into shared pages one grid every other frame (while the scene's
// transition plays, when called as it enters): the grid's first frame then
// finds them decoded and uploaded. With the cell frames. They go with the
// next scene's purge.
void packCellsAhead(eng::Node* owner, std::vector<std::vector<std::string>> grids, const char* frame = kCellFrame,
                    const char* frameSelected = kCellFrameSelected);

// "name_%d.png" for 1 to count.
std::vector<std::string> numberedList(const char* format, int count);

// The big button that opens a grid: a frame with a label picture at its
// centre, in its own menu at the layer's origin. It swells and shrinks by
// kBeckonScale every 2 x kBeckonSeconds until first pressed.
inline constexpr const char* kChoiceFrame = "slx_kdt_l.png";
inline constexpr const char* kChoiceFrameSelected = "slx_kdtx_l.png";
inline constexpr float kBeckonScale = 1.06f;
inline constexpr float kBeckonSeconds = 0.6f;
inline constexpr int kBeckonTag = 0xBEC;
eng::Menu* makeChoiceButton(const std::string& label, eng::Vec2 position, eng::MenuItem::Callback onPress,
                            const char* frame = kChoiceFrame, const char* frameSelected = kChoiceFrameSelected);

// Shows another picture in the sprite, at that picture's full size; a
// missing picture leaves the sprite as it was.
void showPicture(eng::Sprite* sprite, const std::string& file);

// Moves a node that may still belong to another scene under `parent`,
// keeping it alive over the move.
void adopt(eng::Node* node, eng::Node* parent, int zOrder);

// A scene's way out, shared by its next and back buttons: the first press
// that builds a scene leaves, and every later one, or one in the same
// frame, builds nothing. A press whose scene cannot be built (not there
// yet) leaves the way open.
class SceneExit {
public:
    // The scene to hand to the director, or null.
    eng::Scene* build(const std::string& name, const HandOver& handOver = {});
    bool hasLeft() const { return left_; }

private:
    bool left_ = false;
};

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
