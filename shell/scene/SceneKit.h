#pragma once

// Small pieces every scene uses: navigation buttons, click sounds, scene
// changes with their transitions.

#include "engine/base/Geometry.h"
#include "shell/layout/DesignSize.h"

#include <functional>
#include <string>

namespace eng {
class Menu;
class MenuItem;
class Node;
class Scene;
} // namespace eng

namespace SceneKit {

using Callback = std::function<void(eng::MenuItem*)>;

// A one-item menu at `position` showing normal/selected pictures; the menu is
// returned (already holding the item), null when a picture is missing.
eng::Menu* imageButton(const std::string& normal, const std::string& selected, eng::Vec2 position, Callback onPress,
                       eng::MenuItem** itemOut = nullptr);
eng::Menu* nextButton(eng::Vec2 position, Callback onPress, eng::MenuItem** itemOut = nullptr);
eng::Menu* backButton(eng::Vec2 position, Callback onPress, eng::MenuItem** itemOut = nullptr);

void playSubButton();  // navigation and most buttons
void playMainButton(); // picks and main actions

void slideInFromRight(eng::Scene* next, float seconds);
void slideInFromLeft(eng::Scene* next, float seconds);
void fadeTo(eng::Scene* next, float seconds);

// Design-box position from fractions of kDesignSize.
inline eng::Vec2 at(float fx, float fy) { return eng::Vec2(fx * kDesignSize.width, fy * kDesignSize.height); }

} // namespace SceneKit
