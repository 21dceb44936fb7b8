#pragma once

// The food decoration scenes (ice pop, smoothie, ice cream) on the
// decoration tests' stage, with a headless GL context when there is one so
// that the rubbing and the flattened pictures can be read back as pixels.

#include "tests/decoration/DecorationFixture.h"

#include "decoration/jam/JamOrnamentSceneBase.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "shell/GameSharedService.h"
#include "shell/navigation/SceneRegistry.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace decoration_test {

// A premultiplied pixel.
struct Rgba {
    std::array<int, 4> c{};
    int alpha() const { return c[3]; }
    // Alike within a rounding step or two per channel.
    bool near(const Rgba& o, int tolerance = 3) const {
        for (int i = 0; i < 4; ++i)
            if (std::abs(c[i] - o.c[i]) > tolerance) return false;
        return true;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.c[0] << "," << p.c[1] << "," << p.c[2] << "," << p.c[3] << ")";
}

class FoodDecorationTest : public DecorationTest {
protected:
    static void SetUpTestSuite() {
        context_ = eng::createHeadlessGLContext(640, 960);
        if (!context_) return;
        renderer_ = eng::Renderer::create();
        renderer_->setFramebufferSize(context_->drawableSize());
        eng::attachRendererToDirector(renderer_.get());
    }
    static void TearDownTestSuite() {
        eng::attachRendererToDirector(nullptr);
        renderer_.reset();
        context_.reset();
    }
    void TearDown() override {
        eng::Director::instance().end();
        GameSharedService::getGameInstance()->resetForNewDrink();
        DecorationTest::TearDown();
    }
    static bool hasPixels() { return renderer_ != nullptr; }

    static JamOrnamentSceneBase* food() { return dynamic_cast<JamOrnamentSceneBase*>(decoration()); }

    // The pixel of a target at a point of its own space.
    static Rgba pixelAt(eng::RenderTexture* target, eng::Vec2 p) {
        Rgba out;
        if (!target) return out;
        const eng::Image img = target->readPixels();
        if (img.empty()) return out;
        const eng::Size size = target->getContentSize();
        const int x = static_cast<int>(p.x * img.width / size.width),
                  y = static_cast<int>(p.y * img.height / size.height);
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return out;
        for (int i = 0; i < 4; ++i) out.c[i] = img.pixels[((img.height - 1 - y) * img.width + x) * 4 + i];
        return out;
    }
    // What a node shows at a point of its parent's space: the node drawn
    // alone into a fresh target.
    static Rgba shownAt(eng::Node* node, eng::Vec2 p) {
        eng::RefPtr<eng::RenderTexture> probe(eng::RenderTexture::create(320, 480));
        probe->setPosition(160, 240);
        probe->drawNode(node);
        return pixelAt(probe.get(), p);
    }
    // What a picture shows at p when it lies at `at`.
    static Rgba pictureAt(const std::string& file, eng::Vec2 at, eng::Vec2 p) {
        eng::RefPtr<eng::Sprite> s(eng::Sprite::create(file));
        if (!s) return {};
        s->setPosition(at);
        return shownAt(s.get(), p);
    }

    // A finger drawn along a line in window points, a move each frame.
    static void rub(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
        std::vector<eng::Vec2> points;
        for (int i = 0; i <= steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
        gesture(points);
    }
    // Opens tool i and picks the cell with this tag.
    static void choose(int tool, int cellTag) {
        pressTool(tool);
        pick(cellTag);
    }

    // Stands in for a scene of the chain that is not there to see what it
    // is given; puts the real one back when it goes.
    class CapturedNext {
    public:
        explicit CapturedNext(std::string name) : name_(std::move(name)) {
            previous_ = SceneRegistry::swap(name_, [this](const HandOver& h) {
                ++builds;
                background = h.background;
                lower = h.lower;
                upper = h.upper;
                food = h.food;
                stick = h.stick;
                return eng::Scene::create();
            });
        }
        ~CapturedNext() { SceneRegistry::swap(name_, previous_); }
        int builds = 0;
        eng::RefPtr<eng::Node> background, lower, upper, food, stick;

    private:
        std::string name_;
        SceneRegistry::Builder previous_;
    };

private:
    static inline std::unique_ptr<eng::GLContext> context_;
    static inline std::unique_ptr<eng::Renderer> renderer_;
};

} // namespace decoration_test

#define REQUIRE_PIXELS()                                                                                               \
    if (!hasPixels()) GTEST_SKIP() << "no headless GLES2 context"
