#pragma once

#include <cstddef>
#include <utility>

namespace eng {

// Intrusive reference count. An object starts with one reference owned by
// whoever created it; autorelease() hands that reference to the current
// pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

    // Objects alive right now (for leak checks in tests).
    static std::size_t liveObjects();

protected:
    Ref();

private:
    unsigned refs_ = 1;
};

// Owning smart pointer for engine-internal use (RAII over retain/release).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }

    // Takes over a reference the caller already owns (no retain).
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.p_ = p;
        return r;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// The two-step factory of every engine and game object: allocate, run the
// given init, and return the object autoreleased, or delete it and return
// null when init fails.
template <class T, class Init>
T* createWithInit(T* obj, Init&& init) {
    if (obj && init(obj)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

} // namespace eng
