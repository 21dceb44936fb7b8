#pragma once

#include "shell/navigation/HandOver.h"
#include "shell/scene/RVKeyPadScence.h"

#include <functional>
#include <string>

namespace eng {
class Label;
class Menu;
class MenuItem;
class Node;
class Scene;
} // namespace eng
class KWMessageSprite;

// Shown in place of a chain's next scene while its files are still coming:
// a plain backdrop, hopping dots and a short line. It asks every frame;
// once the files are here it builds the real scene with the hand-over it
// was given and fades into it. A failed fetch shows a message and a retry
// button. The back key and the home button lead to the start menu.
class PackageWaitScene : public RVKeyPadScence {
public:
    // `name`'s hand-over and the scene on show now (whose nodes the shared
    // state may point at) are kept alive until the real scene is built.
    static eng::Scene* scene(const std::string& name, const HandOver& handOver);
    void keyBackClicked() override;

    static constexpr const char* kRetryPicture = "ui_button_next.png";

private:
    using Build = std::function<eng::Scene*()>;
    static PackageWaitScene* create(std::string name, Build build);
    bool init() override;
    void poll();
    void showWaiting();
    void showFailed();
    void retry();
    void goHome();

    std::string name_;
    Build build_;
    bool polling_ = true;
    bool left_ = false;
    eng::Node* dots_ = nullptr;
    eng::Label* line_ = nullptr;
    KWMessageSprite* message_ = nullptr;
    eng::Menu* retryMenu_ = nullptr;
    eng::MenuItem* retryItem_ = nullptr; // in retryMenu_
};
