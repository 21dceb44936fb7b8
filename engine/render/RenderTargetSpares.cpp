#include "engine/render/RenderTargetSpares.h"

#include "engine/base/ContentScale.h"
#include "engine/director/Transition.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <vector>

namespace eng::RenderTargetSpares {
namespace {

struct Spares {
    int wide = 0, high = 0, wanted = 0;
    unsigned generation = 0; // of the context the spares were made in
    bool targetMadeThisFrame = false;
    std::vector<RefPtr<Texture2D>> ready;
};

Spares& spares() {
    static Spares s;
    return s;
}

// Spares from a context gone since are no use: their names are dead.
void dropStale() {
    Spares& s = spares();
    if (s.generation != gl::contextGeneration()) {
        s.ready.clear();
        s.generation = gl::contextGeneration();
    }
}

} // namespace

void keep(float width, float height, int count) {
    Spares& s = spares();
    s.wide = static_cast<int>(std::ceil(width * kContentScale));
    s.high = static_cast<int>(std::ceil(height * kContentScale));
    s.wanted = count > 0 && s.wide > 0 && s.high > 0 ? count : 0;
    s.ready.clear();
}

RefPtr<Texture2D> take(int pixelsWide, int pixelsHigh) {
    dropStale();
    Spares& s = spares();
    if (s.ready.empty() || pixelsWide != s.wide || pixelsHigh != s.high) return {};
    RefPtr<Texture2D> spare = std::move(s.ready.back());
    s.ready.pop_back();
    return spare;
}

void noteTargetMade() { spares().targetMadeThisFrame = true; }

void afterFrame(Scene* running) {
    Spares& s = spares();
    const bool busy = s.targetMadeThisFrame || dynamic_cast<TransitionScene*>(running) != nullptr;
    s.targetMadeThisFrame = false;
    if (busy || !gl::isContextCurrent()) return;
    dropStale();
    if (static_cast<int>(s.ready.size()) >= s.wanted) return;
    if (Texture2D* t = Texture2D::createEmpty(s.wide, s.high)) s.ready.emplace_back(t);
}

int ready() {
    dropStale();
    return static_cast<int>(spares().ready.size());
}

void clear() { spares().ready.clear(); }

} // namespace eng::RenderTargetSpares
