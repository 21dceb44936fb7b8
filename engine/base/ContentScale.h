#pragma once

// Pictures are drawn with this many pixels per design point, and render
// targets are allocated at the same density. The resource generator in
// tools/ includes this header so that both sides agree.
namespace eng {
inline constexpr int kContentScale = 2;
}
