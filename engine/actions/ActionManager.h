#pragma once

#include <memory>

namespace eng {

class Action;
class Node;

// Steps every running action once a frame, in the order their targets
// first got one. Targets are not retained: a node drops its actions when
// it is destroyed.
class ActionManager {
public:
    static ActionManager& instance();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Impl;
    Impl& impl() const;
};

} // namespace eng
