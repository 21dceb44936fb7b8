#include "engine/render/RenderTargetSpares.h"

#include "engine/base/ContentScale.h"
#include "engine/director/Transition.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

namespace eng::RenderTargetSpares {
namespace {

struct Spare {
    int wide = 0, high = 0;
    RefPtr<Texture2D> texture;
};

// Set once the registry below is destroyed at exit: a node destroyed after
// it (by another static's destructor) then has nothing to unregister from.
bool g_registryGone = false;

struct Spares {
    ~Spares() { g_registryGone = true; }
    int wide = 0, high = 0, wanted = 0; // for the whole run
    std::vector<const WhileOnStage*> wishes;
    unsigned generation = 0; // of the context the spares were made in
    bool targetMadeThisFrame = false;
    const Scene* lastRunning = nullptr; // drawn by the last frame, for beforeFrame
    std::vector<Spare> ready;
};

Spares& spares() {
    static Spares s;
    return s;
}

int pixels(float points) { return static_cast<int>(std::ceil(points * kContentScale)); }

// Spares from a context gone since are no use: their names are dead.
void dropStale() {
    Spares& s = spares();
    if (s.generation != gl::contextGeneration()) {
        s.ready.clear();
        s.generation = gl::contextGeneration();
    }
}

bool onStage(const Node* node, const Scene* running) {
    if (!node || !running) return false;
    while (node->getParent()) node = node->getParent();
    if (node == running) return true;
    // A scene on its way out has no more use for its spares.
    const auto* transition = dynamic_cast<const TransitionScene*>(running);
    return transition && node == transition->getInScene();
}

// How many spares of each size are wanted: those of the wishes whose
// owners are on stage, and the run's own unless one of them named its size.
// With no scene named, how many could be wanted: every wish's and the run's.
struct Want {
    int wide, high, count;
};
std::vector<Want> wanted(const Scene* running, bool anyStage) {
    Spares& s = spares();
    std::vector<Want> out;
    auto add = [&](int w, int h, int count) {
        if (count < 0 || w <= 0 || h <= 0) return;
        for (Want& want : out) {
            if (want.wide == w && want.high == h) {
                // Two scenes on stage at once ask for the same need.
                want.count = std::max(want.count, count);
                return;
            }
        }
        out.push_back({w, h, count});
    };
    bool runSizeNamed = false;
    for (const WhileOnStage* wish : s.wishes) {
        if (!anyStage && !onStage(wish->owner(), running)) continue;
        add(wish->pixelsWide(), wish->pixelsHigh(), wish->count());
        runSizeNamed = runSizeNamed || (wish->pixelsWide() == s.wide && wish->pixelsHigh() == s.high);
    }
    if (anyStage || !runSizeNamed) add(s.wide, s.high, s.wanted);
    return out;
}

int countOf(int w, int h) {
    const auto& r = spares().ready;
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const Spare& x) { return x.wide == w && x.high == h; }));
}

// Drops the spares beyond what is wanted of their size.
void trim(const std::vector<Want>& wants) {
    auto& r = spares().ready;
    for (auto it = r.begin(); it != r.end();) {
        const auto want = std::find_if(wants.begin(), wants.end(),
                                       [&](const Want& w) { return w.wide == it->wide && w.high == it->high; });
        const bool surplus = want == wants.end() || countOf(it->wide, it->high) > want->count;
        it = surplus ? r.erase(it) : it + 1;
    }
}

} // namespace

void keep(float width, float height, int count) {
    Spares& s = spares();
    s.wide = pixels(width);
    s.high = pixels(height);
    s.wanted = count > 0 && s.wide > 0 && s.high > 0 ? count : 0;
    s.ready.clear();
}

WhileOnStage::~WhileOnStage() {
    if (g_registryGone) return;
    auto& w = spares().wishes;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
    // Its spares go with it unless another wish wants them, on stage or not.
    trim(wanted(nullptr, true));
}

void WhileOnStage::keep(const Node* owner, float width, float height, int count) {
    owner_ = owner;
    wide_ = pixels(width);
    high_ = pixels(height);
    count_ = count;
    auto& w = spares().wishes;
    if (std::find(w.begin(), w.end(), this) == w.end()) w.push_back(this);
}

void WhileOnStage::forgoRunSpares(const Node* owner) {
    const Spares& s = spares();
    keep(owner, 0, 0, 0);
    wide_ = s.wide;
    high_ = s.high;
}

RefPtr<Texture2D> take(int pixelsWide, int pixelsHigh) {
    dropStale();
    auto& r = spares().ready;
    const auto it = std::find_if(r.rbegin(), r.rend(),
                                 [&](const Spare& x) { return x.wide == pixelsWide && x.high == pixelsHigh; });
    if (it == r.rend()) return {};
    RefPtr<Texture2D> spare = std::move(it->texture);
    r.erase(std::next(it).base());
    return spare;
}

void noteTargetMade() { spares().targetMadeThisFrame = true; }

void beforeFrame(Scene* running) {
    if (!gl::isContextCurrent()) return;
    dropStale();
    // Not in the frame the scene changes, which has just built the next
    // one: letting go of a texture costs llvmpipe most of a millisecond.
    if (std::exchange(spares().lastRunning, running) != running) return;
    // Those of a scene gone off stage go at once, busy frame or not: their
    // memory is better spent on what is on stage now.
    trim(wanted(running, false));
}

void afterFrame(Scene* running) {
    Spares& s = spares();
    const bool busy = s.targetMadeThisFrame || dynamic_cast<TransitionScene*>(running) != nullptr;
    s.targetMadeThisFrame = false;
    if (busy || !gl::isContextCurrent()) return;
    dropStale();
    const std::vector<Want> wants = wanted(running, false);
    for (const Want& want : wants) {
        if (countOf(want.wide, want.high) >= want.count) continue;
        if (Texture2D* t = Texture2D::createEmpty(want.wide, want.high))
            s.ready.push_back({want.wide, want.high, RefPtr<Texture2D>(t)});
        return;
    }
}

int ready() {
    dropStale();
    return static_cast<int>(spares().ready.size());
}

int ready(int pixelsWide, int pixelsHigh) {
    dropStale();
    return countOf(pixelsWide, pixelsHigh);
}

void clear() { spares().ready.clear(); }

} // namespace eng::RenderTargetSpares
