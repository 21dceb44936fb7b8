/*
 * Sorts picture names into families and into reading order from their text alone. familyOf() walks
 * a table of regular expressions, compiled once on first use, and returns the family of the first
 * that matches, or "others". tileOrder() turns both names into a key of series, number and
 * remainder and compares those.
 */
#include "Families.h"

#include <regex>
#include <tuple>
#include <vector>

namespace sheet {
namespace {

struct Rule {
    std::regex pattern;
    std::string family; // "$2" style references allowed
};

const std::vector<Rule>& rules() {
    // For instance "kfmk_maskk.png" counts as a drink because that rule is met before machines,
    // whose `kfmk_` fits it as well. A new rule must go above the broader ones it overlaps.
    static const std::vector<Rule> r = [] {
        // First match wins, so the specific rules come before the broad ones.
        const std::vector<std::pair<const char*, const char*>> table = {
            {R"(^stamp_\d+\.png$)", "stamps"},
            {R"(^(DrawResources/|draw_|ui_xx\d))", "studio"},
            {R"(^(sl_bz_bz_|zl_bz_bz_|bz_xz_bl_|bz_bz_bl_|bz_mask|bz_dxz_(drbz|mask)|bz_dbz_(bz|mask)|bz_xbz_xbz|kfmk_kfbz|kfmk_mask\.))",
             "glasses"},
            {R"(^(bz_yl_yl|yl_yl_|bz_bs_sm_|kfmk_maskk|bz_dxz_(dnt|lnt)|bz_dbz_(milk|cold)|bz_xbz_(water|milk)|jbj_nn|nyg_ny_|bz_yl_qp|too_bkt))",
             "drinks"},
            {R"(^(tool_gj_|slx_bk\.|sl_yl_yl_))", "bottles"},
            {R"(^(kfmk_|make_|jbj_|bsj_|ice_maker_zbj_|nyg_nyg|xzsl_zz))", "machines"},
            {R"(^(ui_button|ui_close|ui_draw_button|sy_ic|sd_sy|slx_|ice_maker_slx_|ui_xzbz|ui_ntxz|ui_msxz|xzsc_xzsc|ui_xzk|ice_maker_ui_xzk|ui_ant|cm_slx_))",
             "buttons"},
            {R"(^(sl|zl)_xg_xg_)", "straws"},
            {R"(^(ice_maker_)?(sl|zl)_bgt_)", "backgrounds"},
            {R"(^ice_maker_(sl|zl)_(jzt)_\2_\d+\.png$)", "decorations_$2"},
            {R"(^cm_)", "icecream"},
            {R"(^ice_maker_ui_bgt|\.jpg$)", "backgrounds"},
            {R"(^ice_maker_)", "icepop"},
            {R"(^(sl|zl)_([a-z]+)_\2_\d+\.png$)", "decorations_$2"},
            {R"(bg)", "backgrounds"},
        };
        std::vector<Rule> out;
        for (const auto& [p, f] : table) out.push_back({std::regex(p), f});
        return out;
    }();
    return r;
}

// Splits "zl_tz_tz_12.png" into ("_tz_tz_", 12, "zl") for sorting.
std::tuple<std::string, long, std::string> key(const std::string& name) {
    static const std::regex numbered(R"(^(ice_maker_)?(sl|zl)(_.*_)(\d+)\.png$)");
    std::smatch m;
    if (std::regex_match(name, m, numbered)) return {m[1].str() + m[3].str(), std::stol(m[4]), m[2]};
    // The lazy first group leaves the whole last run of digits to the second: "ui_xx10.png" gives
    // ("ui_xx", 10, ".png"), not 0 with the 1 left in the prefix.
    static const std::regex trailing(R"(^(.*?)(\d+)(\D*)$)");
    if (std::regex_match(name, m, trailing)) return {m[1].str(), std::stol(m[2]), m[3]};
    return {name, -1, ""};
}

} // namespace

std::string familyOf(const std::string& name) {
    for (const Rule& r : rules()) {
        std::smatch m;
        // A "$2" in the family becomes the text of the second group, so "zl_tz_tz_12.png" ends up
        // in "decorations_tz".
        if (std::regex_search(name, m, r.pattern)) return m.format(r.family);
    }
    return "others";
}

bool tileOrder(const std::string& a, const std::string& b) {
    const auto ka = key(a), kb = key(b);
    if (ka != kb) return ka < kb;
    // Breaks ties such as "a1.png" and "a01.png", whose keys are equal, so that different names
    // keep one fixed order.
    return a < b;
}

} // namespace sheet
