// Objects drawn on their own canvas must lie whole inside it: a handle,
// saucer, cherry, topper or drop that reaches the edge is cut off in the
// game. Pictures meant to bleed (backgrounds, streams, strips) are not
// listed here.
#include "Decoders.h"
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace restest {
namespace {

// Faint anti-aliasing may touch the edge; a visible pixel may not.
constexpr uint8_t kVisible = 32;

std::vector<std::string> wholeObjects() {
    std::vector<std::string> names = {
        "bz_xbz_xbz_2.png", "bz_xbz_xbzq_2.png", "bz_dxz_drbz_2.png", "bz_dxz_drbzq_2.png", "kfmk_kfbz.png",
        "tool_gj_yzb.png",  "tool_gj_yzc.png",   "jbj_jbj_1.png",     "jbj_jbj_2.png",      "bz_dbz_bz_2.png",
        "bz_dbz_bzq_2.png", "slx_bg.png",        "slx_ny.png",        "slx_tz.png",         "slx_tg.png",
        "slx_sgt.png",      "slx_jl.png",        "slx_zs.png",        "slx_bz.png",         "slx_xg.png",
        "xzsl_bz_1.png",    "slx_qs.png",
    };
    for (int i = 1; i <= 12; ++i) names.push_back("zl_bz_bz_" + std::to_string(i) + ".png");
    for (int i = 1; i <= 6; ++i) {
        names.push_back("sy_ic" + std::to_string(i) + ".png");
        names.push_back("sy_ic" + std::to_string(i) + "_1.png");
    }
    for (int i = 1; i <= 8; ++i) names.push_back("cm_sl_rq_rq_" + std::to_string(i) + ".png");
    for (int i = 1; i <= 30; ++i) {
        names.push_back("zl_xg_xg_" + std::to_string(i) + ".png");
        names.push_back("sl_xg_xg_" + std::to_string(i) + ".png");
    }
    for (int i = 1; i <= 8; ++i)
        for (int frame = 1; frame <= 2; ++frame)
            names.push_back("make_sg_dh_" + std::to_string(i) + "_" + std::to_string(frame) + ".png");
    for (int i = 1; i <= 16; ++i) {
        names.push_back("bz_bz_bl_" + std::to_string(i) + ".png");
        names.push_back("bz_xz_bl_" + std::to_string(i) + ".png");
    }
    for (int i = 1; i <= 60; ++i) names.push_back("zl_tgt_tgt_" + std::to_string(i) + ".png");
    for (int i = 1; i <= 50; ++i) names.push_back("zl_zsp_zsp_" + std::to_string(i) + ".png");
    for (int i = 1; i <= 40; ++i) names.push_back("zl_cream_cream_" + std::to_string(i) + ".png");
    return names;
}

// Which edges (of "left", "right", "top", "bottom") carry a visible pixel.
std::string touchedEdges(const Image& im) {
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < im.height; ++y) {
        left |= im.alpha(0, y) >= kVisible;
        right |= im.alpha(im.width - 1, y) >= kVisible;
    }
    for (int x = 0; x < im.width; ++x) {
        top |= im.alpha(x, 0) >= kVisible;
        bottom |= im.alpha(x, im.height - 1) >= kVisible;
    }
    std::string out;
    for (const auto& [hit, name] : {std::pair{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}})
        if (hit) out += std::string(out.empty() ? "" : ", ") + name;
    return out;
}

TEST(WholePictures, ObjectsStayInsideTheirCanvas) {
    for (const std::string& name : wholeObjects()) {
        Image im;
        std::string error;
        if (!decodePicture(resourceDir() / name, im, error)) continue; // reported as undecodable elsewhere
        EXPECT_EQ(touchedEdges(im), "") << name << " is cut off at its canvas edge";
    }
}

} // namespace
} // namespace restest
