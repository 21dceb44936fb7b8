#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_support {

// One headless GLES2 context and renderer for a test binary, attached to
// the director with the 320x480 design box on a window of the given
// pixels. Without drawing, frames tick but are not drawn (render targets
// still are), which keeps suites of many scenes quick.
class HeadlessGameEnvironment : public ::testing::Environment {
public:
    HeadlessGameEnvironment(eng::Size window, bool drawFrames) : window_(window), drawFrames_(drawFrames) {}

    bool ready() const { return renderer_ != nullptr; }
    eng::Renderer& renderer() { return *renderer_; }

    void SetUp() override {
        context_ = eng::createHeadlessGLContext(static_cast<int>(window_.width), static_cast<int>(window_.height));
        ASSERT_TRUE(context_ && context_->makeCurrent()) << "no headless GLES2 context";
        renderer_ = eng::Renderer::create();
        ASSERT_TRUE(renderer_);
        renderer_->setFramebufferSize(window_);
        eng::attachRendererToDirector(renderer_.get());
        auto& d = eng::Director::instance();
        if (!drawFrames_) d.setDrawHook([](eng::Renderer&, eng::Scene&) {});
        d.setFrameSize(window_);
        d.setDesignResolutionSize(320, 480, eng::ResolutionPolicy::NoBorder);
    }

    void TearDown() override {
        eng::AudioEngine::instance().end();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::TextureCache::instance().removeAllTextures();
        eng::AutoreleasePool::instance().drain();
        eng::attachRendererToDirector(nullptr);
        renderer_.reset();
        context_.reset();
    }

private:
    eng::Size window_;
    bool drawFrames_;
    std::unique_ptr<eng::GLContext> context_;
    std::unique_ptr<eng::Renderer> renderer_;
};

} // namespace test_support
