/*
 * Keeps a plain count in each object, which deletes itself at zero, beside an atomic total of live
 * objects shared by all threads.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <atomic>
#include <cassert>

namespace eng {
namespace {
std::atomic<std::size_t> g_live{0};
}

Ref::Ref() { ++g_live; }

Ref::~Ref() { --g_live; }

void Ref::retain() {
    assert(refs_ > 0);
    ++refs_;
}

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::size_t Ref::liveObjects() { return g_live.load(); }

} // namespace eng
