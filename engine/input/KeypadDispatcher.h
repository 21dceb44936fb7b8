#pragma once

#include <vector>

namespace eng {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Back and menu keys; delegates are called in the order they registered.
class KeypadDispatcher {
public:
    static KeypadDispatcher& instance();
    void addDelegate(KeypadDelegate* d);
    void removeDelegate(KeypadDelegate* d);
    void dispatchBack();
    void dispatchMenu();

private:
    void dispatch(bool back);
    std::vector<KeypadDelegate*> delegates_;
    int depth_ = 0;
};

} // namespace eng
