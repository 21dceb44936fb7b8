#pragma once

#include <cstdint>

namespace eng {

// GL blend factors by value, so that callers (and particle files) can name
// them without including GL headers.
namespace blend {
inline constexpr std::uint32_t kZero = 0;
inline constexpr std::uint32_t kOne = 1;
inline constexpr std::uint32_t kSrcColor = 0x0300;
inline constexpr std::uint32_t kOneMinusSrcColor = 0x0301;
inline constexpr std::uint32_t kSrcAlpha = 0x0302;
inline constexpr std::uint32_t kOneMinusSrcAlpha = 0x0303;
inline constexpr std::uint32_t kDstAlpha = 0x0304;
inline constexpr std::uint32_t kOneMinusDstAlpha = 0x0305;
inline constexpr std::uint32_t kDstColor = 0x0306;
inline constexpr std::uint32_t kOneMinusDstColor = 0x0307;
inline constexpr std::uint32_t kSrcAlphaSaturate = 0x0308;

bool isValidFactor(std::uint32_t factor);
} // namespace blend

struct BlendFunc {
    std::uint32_t src = blend::kOne;
    std::uint32_t dst = blend::kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

// Source-over for premultiplied pictures: every texture of the engine.
inline constexpr BlendFunc kBlendPremultiplied{blend::kOne, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendStraightAlpha{blend::kSrcAlpha, blend::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{blend::kSrcAlpha, blend::kOne};
inline constexpr BlendFunc kBlendOpaque{blend::kOne, blend::kZero};
// Keeps (1 - source alpha) of the destination and adds nothing: cuts the
// source's shape out of what is there.
inline constexpr BlendFunc kBlendErase{blend::kZero, blend::kOneMinusSrcAlpha};
// Destination times source alpha: a cleared colour becomes colour x alpha.
inline constexpr BlendFunc kBlendSilhouette{blend::kZero, blend::kSrcAlpha};

} // namespace eng
