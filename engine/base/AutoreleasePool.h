#pragma once

#include <vector>

namespace eng {

class Ref;

// Collects autoreleased objects and releases each once when drained. The
// director drains the pool at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* obj);
    void drain();
    bool contains(const Ref* obj) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
