#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {
struct Entry {
    Node* target;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
    bool dead = false; // removed while the manager was stepping
};
} // namespace

struct ActionManager::Impl {
    std::vector<std::unique_ptr<Entry>> order;
    std::unordered_map<const Node*, Entry*> byTarget;
    bool updating = false;
    // Actions started during the walk; like new targets they wait for the
    // next frame, or they would lose a frame of their duration.
    std::vector<const Action*> startedDuringUpdate;

    Entry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    void drop(Entry* e) {
        byTarget.erase(e->target);
        e->dead = true;
        e->actions.clear();
        if (!updating) compact();
    }

    void compact() {
        order.erase(std::remove_if(order.begin(), order.end(), [](auto& e) { return e->dead; }), order.end());
    }
};

ActionManager& ActionManager::instance() {
    static ActionManager manager;
    return manager;
}

ActionManager::Impl& ActionManager::impl() const {
    static Impl impl;
    return impl;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto& m = impl();
    Entry* e = m.find(target);
    if (!e) {
        m.order.push_back(std::make_unique<Entry>(Entry{target, {}, paused}));
        e = m.order.back().get();
        m.byTarget[target] = e;
    }
    e->actions.emplace_back(action);
    if (m.updating) m.startedDuringUpdate.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto& m = impl();
    Entry* e = m.find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find_if(e->actions.begin(), e->actions.end(), [&](auto& a) { return a.get() == action; });
    if (it == e->actions.end()) return;
    RefPtr<Action> keep = *it;
    e->actions.erase(it);
    keep->stop();
    if (e->actions.empty()) m.drop(e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto& m = impl();
    Entry* e = m.find(target);
    if (!e) return;
    for (auto& a : e->actions)
        if (a->getTag() == tag) {
            removeAction(a.get());
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto& m = impl();
    Entry* e = m.find(target);
    if (!e) return;
    auto actions = std::move(e->actions);
    m.drop(e);
    for (auto& a : actions) a->stop();
}

void ActionManager::removeAllActions() {
    auto& m = impl();
    std::vector<Node*> targets;
    for (auto& e : m.order)
        if (!e->dead) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* e = impl().find(target);
    if (!e) return nullptr;
    for (auto& a : e->actions)
        if (a->getTag() == tag) return a.get();
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = impl().find(target);
    return e ? static_cast<unsigned>(e->actions.size()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = impl().find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = impl().find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    auto& m = impl();
    m.updating = true;
    auto startedNow = [&m](const Action* a) {
        return std::find(m.startedDuringUpdate.begin(), m.startedDuringUpdate.end(), a) != m.startedDuringUpdate.end();
    };
    // Call-backs may stop or start any action, this entry's included, so each
    // entry is walked over a copy and each action looked up again before it
    // is touched. A copied pointer to an action freed meanwhile can only match
    // one started since, and those are skipped.
    std::vector<Action*> walk;
    // Entries added during the walk are stepped from the next frame on.
    const std::size_t count = m.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = m.order[i].get();
        if (e->dead || e->paused) continue;
        // The target may lose its last reference in a call-back.
        RefPtr<Node> keepTarget(e->target);
        walk.clear();
        for (auto& a : e->actions) walk.push_back(a.get());
        for (Action* next : walk) {
            auto find = [&] {
                return std::find_if(e->actions.begin(), e->actions.end(),
                                    [&](const RefPtr<Action>& a) { return a.get() == next; });
            };
            if (find() == e->actions.end() || startedNow(next)) continue; // stopped, or restarted
            RefPtr<Action> action(next);
            action->step(dt);
            if (e->dead) break;
            if (action->isDone() && action->getTarget()) {
                // Still in the list? A call-back may have stopped it already.
                auto it = find();
                if (it != e->actions.end()) {
                    e->actions.erase(it);
                    action->stop();
                }
            }
        }
        if (!e->dead && e->actions.empty()) m.drop(e);
    }
    m.startedDuringUpdate.clear();
    m.updating = false;
    m.compact();
}

} // namespace eng
