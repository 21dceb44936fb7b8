// Sizes the scenes rely on. Pictures are drawn at the content scale, so a
// size in design points is that many times larger in pixels.
#include "PictureSizes.h"

#include "engine/base/ContentScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace restest {
namespace {

// Holds the packaged pictures to the sizes the scenes count on, in four tests that share one
// pattern. Each test builds a table of names, looks each one up with pictureSize, skips it when no
// size comes back, and compares the rest in pixels. Limits are written in design points and
// multiplied by kScale at the comparison, so they follow the content scale. The tests share no
// state and can run in any order.
constexpr int kScale = eng::kContentScale;

// Both ends are included and the numbers are not zero-padded: ("sy_ic", 1, 6) gives sy_ic1.png to
// sy_ic6.png. When from is greater than to the result is empty, so a caller that takes [0] must
// pass a range holding at least one number.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix = ".png") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// A menu item swaps its normal picture for the selected one in place, so the
// two must be the same size or the button jumps when pressed.
TEST(Geometry, SelectedPicturesHaveTheirNormalTwinsSize) {
    std::vector<std::pair<std::string, std::string>> twins = {
        {"ui_button_next.png", "ui_button_nexta.png"},
        {"ui_button_back.png", "ui_button_backa.png"},
        {"ui_button_fb.png", "ui_button_fba.png"},
        {"ui_button_yj.png", "ui_button_yja.png"},
        {"ui_button_xc.png", "ui_button_xca.png"},
        {"ui_button_home.png", "ui_button_homea.png"},
        {"ui_button_eat.png", "ui_button_eat1.png"},
        {"ui_button_drink.png", "ui_button_drink1.png"},
        {"ui_draw_button1.png", "ui_draw_button2.png"},
        {"ui_close1.png", "ui_close2.png"},
        {"slx_kdt.png", "slx_kdtx.png"},
        {"slx_kdt_l.png", "slx_kdtx_l.png"},
        {"ice_maker_slx_kdt.png", "ice_maker_slx_kdtx.png"},
        {"ui_ntxz.png", "ui_ntxz1.png"},
        {"ui_msxz.png", "ui_msxz1.png"},
        {"sd_sy1.png", "sd_sy2.png"},
        {"ui_xzk_1.png", "ui_xzk_2.png"},
        {"ice_maker_ui_xzk_1.png", "ice_maker_ui_xzk_2.png"},
        {"ui_ant.png", "ui_ant_1.png"},
        {"kfmk_spush.png", "kfmk_spush_1.png"},
        {"make_gj_on.png", "make_gj_on1.png"},
        {"bsj_bsj_2.png", "bsj_bsj_3.png"},
        {"ice_maker_zbj_ylj_start.png", "ice_maker_zbj_ylj_start1.png"},
        {"draw_zfh1.png", "draw_zfh2.png"},
        {"draw_zjt1.png", "draw_zjtd.png"},
        {"draw_xzd1.png", "draw_xzd.png"},
        {"draw_uiz.png", "draw_uizd.png"},
        {"draw_uizj.png", "draw_uizjd.png"},
        {"draw_uiy.png", "draw_uiyd.png"},
    };
    // The selected name puts its "_1" before the extension, so sy_ic3.png pairs with sy_ic3_1.png.
    for (int i = 1; i <= 6; ++i) twins.push_back({numbered("sy_ic", i, i)[0], "sy_ic" + std::to_string(i) + "_1.png"});
    // Normal pictures have odd numbers here and the selected twin is the next even one: 1 with 2,
    // 3 with 4, up to 7 with 8. Stepping by one would wrongly pair 2 with 3.
    for (int i = 1; i <= 7; i += 2) {
        twins.push_back({numbered("kfmk_an", i, i)[0], numbered("kfmk_an", i + 1, i + 1)[0]});
        twins.push_back({numbered("xzsc_xzsc_", i, i)[0], numbered("xzsc_xzsc_", i + 1, i + 1)[0]});
    }
    for (const auto& [normal, selected] : twins) {
        const auto a = pictureSize(normal), b = pictureSize(selected);
        // Both must be present before the sizes are read below, since dereferencing an empty
        // optional is undefined.
        if (!a || !b) continue; // reported as missing elsewhere
        // EXPECT rather than ASSERT keeps the loop going, so one run lists every mismatched pair.
        EXPECT_TRUE(a->w == b->w && a->h == b->h)
            << selected << " is " << b->w << "x" << b->h << " but " << normal << " is " << a->w << "x" << a->h;
    }
}

// Small fingers: everything a child presses is at least 44 points across.
TEST(Geometry, ButtonsAreAtLeast44PointsOnTheShortSide) {
    // For buttons that also appear in the twins table above, the normal picture is enough: that
    // test holds the selected one to the same size.
    std::vector<std::string> buttons = {
        "ui_button_next.png",
        "ui_button_back.png",
        "ui_button_fb.png",
        "ui_button_yj.png",
        "ui_button_xc.png",
        "ui_button_home.png",
        "ui_button_eat.png",
        "ui_button_drink.png",
        "ui_button_undo.png",
        "ui_draw_button1.png",
        "ui_close1.png",
        "slx_kdt.png",
        "slx_kdt_l.png",
        "ice_maker_slx_kdt.png",
        "ui_ntxz.png",
        "ui_msxz.png",
        "ui_xzbz1.png",
        "ui_xzbz2.png",
        "sd_sy1.png",
        "kfmk_spush.png",
        "make_gj_on.png",
        "bsj_bsj_2.png",
        "ice_maker_zbj_ylj_start.png",
        "draw_zfh1.png",
        "draw_zjt1.png",
    };
    for (const std::string& n : numbered("sy_ic", 1, 6)) buttons.push_back(n);
    // Stops at 7 because kfmk_an8.png is the twin of kfmk_an7.png.
    for (const std::string& n : numbered("kfmk_an", 1, 7)) buttons.push_back(n);
    for (const std::string& name : buttons) {
        const auto s = pictureSize(name);
        if (!s) continue;
        // The limit is in pixels. At a content scale of 2 it would be 88, so a 100 x 80 picture
        // would fail on its height.
        EXPECT_GE(std::min(s->w, s->h), 44 * kScale) << name << " is " << s->w << "x" << s->h << " pixels";
    }
}

// RVBgLayer scales every background as if it were the 320 x 480 design box.
TEST(Geometry, BackgroundsAreTheDesignBoxAtContentScale) {
    std::vector<std::string> backgrounds = {
        "sy_kjbg.png",  "ui_bgh.jpg",    "ui_bg_bg.png",  "xzsl_bg_1.png",          "ui_bg_3.png",
        "ui_jmbg.jpg",  "xzsc_bg_1.jpg", "cm_ui_bgt.jpg", "ice_maker_ui_bgt_1.png", "ice_maker_ui_bgt_2.png",
        "ui_ytbg3.jpg", "ui_makebg.jpg", "ui_bg_1.png",   "ui_lastbg.jpg",
    };
    for (const std::string& n : numbered("zl_bgt_bgt_", 1, 4)) backgrounds.push_back(n);
    for (const std::string& name : backgrounds) {
        const auto s = pictureSize(name);
        if (!s) continue;
        // Both sides must match exactly: a larger picture fails too, and so does one turned to
        // landscape.
        EXPECT_TRUE(s->w == 320 * kScale && s->h == 480 * kScale) << name << " is " << s->w << "x" << s->h;
    }
}

struct MinimumWidth {
    const char* name;
    // In design points, not pixels; the test multiplies by kScale.
    int points;
    // Ends the failure message, so it should read as a reason.
    const char* why;
};

TEST(Geometry, PicturesAreWideEnoughForHowTheyAreShown) {
    const MinimumWidth cases[] = {
        {"ui_adt.png", 320, "the advert placeholder spans the design width"},
        {"nyg_ny_1.png", 250, "the cream strip wipes in up to 250 points"},
        {"nyg_ny_2.png", 250, "the cream strip wipes in up to 250 points"},
        {"nyg_ny_3.png", 250, "the cream strip wipes in up to 250 points"},
        {"DrawResources/brush/pen_brush_2.png", 5, "the chalk's step must stay at least one point"},
    };
    for (const MinimumWidth& c : cases) {
        const auto s = pictureSize(c.name);
        if (!s) continue;
        // Only the width is checked. At a scale of 2, the 5-point brush would need 10 pixels.
        EXPECT_GE(s->w, c.points * kScale) << c.name << " is " << s->w << " pixels wide: " << c.why;
    }
    // The table sets only a lower bound; this also rejects an advert wider than the design width.
    if (const auto advert = pictureSize("ui_adt.png")) {
        EXPECT_EQ(advert->w, 320 * kScale) << "ui_adt.png";
    }
}

} // namespace
} // namespace restest
