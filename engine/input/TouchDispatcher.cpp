/*
 * Routes each finger's down, move, up and cancel to the registered handlers through one shared
 * registry. Targeted handlers are offered the touch in list order and claim it by returning true
 * on the way down; later phases go to the claimers, and standard handlers get whatever was not
 * swallowed. Changes to the handler lists that are asked for inside a callback wait in a queue
 * until the outermost dispatch ends, while a removal also marks its handlers at once. Each touch
 * is kept by finger id from its down event until it ends or is cancelled.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace eng {

namespace {
struct Handler {
    // The delegate's address, used for comparison only. A class with several bases can have a
    // different address for each, so removal needs the same base pointer that was registered.
    const void* key;
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    int priority = 0;
    bool swallows = false;
    // Registration number, raised for each new handler, that breaks ties between equal priorities.
    unsigned long long serial = 0;
    bool removed = false;
    std::set<int> claimed; // touch ids this handler took on touchBegan
};
using HandlerPtr = std::shared_ptr<Handler>;

// Lower priority first; among equals, the handler registered last.
bool before(const HandlerPtr& a, const HandlerPtr& b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->serial > b->serial;
}

enum class Phase { Began, Moved, Ended, Cancelled };
} // namespace

struct TouchDispatcher::Impl {
    std::vector<HandlerPtr> targeted, standard;
    std::map<int, RefPtr<Touch>> touches;
    std::vector<std::function<void()>> pending;
    unsigned long long serial = 0;
    // Dispatches now running; above 1 when a callback starts another one.
    int depth = 0;

    void later(std::function<void()> op) {
        if (depth > 0) pending.push_back(std::move(op));
        else op();
    }

    // The list must already be sorted for the binary search. A new handler has the highest serial,
    // so it lands in front of its equals: with serials 2, 1 at priority 0, serial 3 gives 3, 2, 1.
    void insert(std::vector<HandlerPtr>& list, HandlerPtr h) {
        list.insert(std::upper_bound(list.begin(), list.end(), h, before), std::move(h));
    }

    void erase(const void* key) {
        for (auto* list : {&targeted, &standard})
            list->erase(std::remove_if(list->begin(), list->end(), [&](auto& h) { return h->key == key; }),
                        list->end());
    }

    // The finger is gone: no handler keeps a claim on its id, or the next
    // finger with that id would reach a handler that never claimed it.
    void forget(int id) {
        touches.erase(id);
        for (auto& h : targeted) h->claimed.erase(id);
    }

    void dispatch(Phase phase, int id, Vec2 location) {
        RefPtr<Touch> touch;
        if (phase == Phase::Began) {
            touch = RefPtr<Touch>::adopt(new Touch(id, location));
            touches[id] = touch;
        } else {
            auto it = touches.find(id);
            if (it == touches.end()) return; // never went down (or went down during a transition)
            touch = it->second;
            touch->moveTo(location);
        }

        ++depth;
        bool swallowed = false;
        // Copies the pointers, not the handlers, so a removed mark set by a callback is still seen
        // in this loop.
        auto snapshot = targeted;
        for (auto& h : snapshot) {
            if (h->removed) continue;
            if (phase == Phase::Began) {
                if (h->targeted->touchBegan(touch.get())) {
                    // A handler may remove itself while claiming: it then keeps no claim, but its
                    // swallowing still counts for this event.
                    if (!h->removed) h->claimed.insert(id);
                    if (h->swallows) {
                        swallowed = true;
                        break;
                    }
                }
            } else if (h->claimed.count(id)) {
                if (phase == Phase::Moved) h->targeted->touchMoved(touch.get());
                else {
                    // Dropped before the callback, so a nested dispatch of the same id from there
                    // does not reach this handler a second time.
                    h->claimed.erase(id);
                    if (phase == Phase::Ended) h->targeted->touchEnded(touch.get());
                    else h->targeted->touchCancelled(touch.get());
                }
                if (h->swallows) {
                    swallowed = true;
                    break;
                }
            }
        }
        if (!swallowed) {
            TouchSet set{touch.get()};
            auto std = standard;
            for (auto& h : std) {
                if (h->removed) continue;
                switch (phase) {
                case Phase::Began: h->standard->touchesBegan(set); break;
                case Phase::Moved: h->standard->touchesMoved(set); break;
                case Phase::Ended: h->standard->touchesEnded(set); break;
                case Phase::Cancelled: h->standard->touchesCancelled(set); break;
                }
            }
        }
        // Comes before the queued changes run, so a queued re-registration does not copy the claim
        // of a finger that has just gone. The local reference keeps the touch alive until the
        // function returns.
        if (phase == Phase::Ended || phase == Phase::Cancelled) forget(id);
        // Only the outermost dispatch applies the queue, in the order asked, since outer loops may
        // still be running.
        if (--depth == 0) {
            auto ops = std::move(pending);
            pending.clear();
            for (auto& op : ops) op();
        }
    }
};

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

TouchDispatcher::Impl& TouchDispatcher::impl() const {
    static Impl impl;
    return impl;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows) {
    if (!d) return;
    auto& m = impl();
    auto h = std::make_shared<Handler>();
    h->key = d;
    h->targeted = d;
    h->priority = priority;
    h->swallows = swallows;
    m.later([&m, h] {
        // Re-registered mid-touch: the claimed touches still end here.
        for (auto& old : m.targeted)
            if (old->key == h->key && !old->removed) h->claimed.insert(old->claimed.begin(), old->claimed.end());
        // The old entry goes only after its claims were copied, which includes one made in the
        // dispatch that has just ended.
        m.erase(h->key);
        h->serial = ++m.serial;
        m.insert(m.targeted, h);
    });
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority) {
    if (!d) return;
    auto& m = impl();
    auto h = std::make_shared<Handler>();
    h->key = d;
    h->standard = d;
    h->priority = priority;
    m.later([&m, h] {
        m.erase(h->key);
        h->serial = ++m.serial;
        m.insert(m.standard, h);
    });
}

void TouchDispatcher::removeDelegate(const void* d) {
    if (!d) return;
    auto& m = impl();
    // Marked at once, so a delegate that goes away mid-dispatch is never
    // called again, even before the lists are tidied.
    for (auto* list : {&m.targeted, &m.standard})
        for (auto& h : *list)
            if (h->key == d) h->removed = true;
    // The pointer is only compared, so the delegate may already be destroyed when this runs.
    m.later([&m, d] { m.erase(d); });
}

void TouchDispatcher::removeAllDelegates() {
    auto& m = impl();
    for (auto* list : {&m.targeted, &m.standard})
        for (auto& h : *list) h->removed = true;
    m.later([&m] {
        m.targeted.clear();
        m.standard.clear();
    });
}

void TouchDispatcher::setPriority(const void* d, int priority) {
    auto& m = impl();
    m.later([&m, d, priority] {
        for (auto* list : {&m.targeted, &m.standard}) {
            auto it = std::find_if(list->begin(), list->end(), [&](auto& h) { return h->key == d; });
            if (it == list->end()) continue;
            HandlerPtr h = *it;
            list->erase(it);
            // Changed while the handler is out of the list, which keeps the list sorted. The
            // serial stays: serial 5 joining 7 and 3 at one priority goes between them.
            h->priority = priority;
            m.insert(*list, h);
        }
    });
}

// A handler first added during a dispatch counts only once that dispatch ends; a removed one stops
// counting at once.
bool TouchDispatcher::isRegistered(const void* d) const {
    auto& m = impl();
    for (auto* list : {&m.targeted, &m.standard})
        for (auto& h : *list)
            if (h->key == d && !h->removed) return true;
    return false;
}

int TouchDispatcher::askOrder(const void* d) const {
    const auto& list = impl().targeted;
    int order = 0;
    for (const auto& h : list) {
        // Handlers marked as removed take no place: if the first of three is marked, the second
        // gets 0.
        if (h->removed) continue;
        if (h->key == d) return order;
        ++order;
    }
    return -1;
}

void TouchDispatcher::setDispatchEvents(bool on) {
    // Goes straight to the dispatch, and the flag is still on while the handlers get their
    // cancels.
    if (enabled_ && !on) cancelAll();
    enabled_ = on;
}

void TouchDispatcher::touchDown(int id, Vec2 location) {
    if (!enabled_) return;
    auto& m = impl();
    // A finger that is already down (lost up event) is ended first.
    if (m.touches.count(id)) m.dispatch(Phase::Cancelled, id, location);
    m.dispatch(Phase::Began, id, location);
}

void TouchDispatcher::touchMove(int id, Vec2 location) {
    if (enabled_) impl().dispatch(Phase::Moved, id, location);
}

void TouchDispatcher::touchUp(int id, Vec2 location) {
    if (enabled_) impl().dispatch(Phase::Ended, id, location);
    else impl().forget(id);
}

void TouchDispatcher::touchCancel(int id, Vec2 location) {
    if (enabled_) impl().dispatch(Phase::Cancelled, id, location);
    else impl().forget(id);
}

void TouchDispatcher::cancelAll() {
    auto& m = impl();
    // Copied first, because each cancel erases its finger from the map.
    std::vector<std::pair<int, Vec2>> down;
    for (auto& [id, t] : m.touches) down.emplace_back(id, t->getLocation());
    for (auto& [id, p] : down) m.dispatch(Phase::Cancelled, id, p);
}

} // namespace eng
