/*
 * Turns the XML of a property-list particle file into a ParticleConfig, and accepts or refuses the
 * file as a whole. loadParticleConfig reads the text and hands it to parseParticleConfig, which
 * walks the dict's keys with the value that follows each one. Plain numbers go through the table
 * in numericKeys, while the texture name, the particle limit, the emitter type and the blend
 * factors are handled by name because they need their own checks. Any value that fails a check
 * ends the parse with no result, and loadParticleConfig then reports why.
 */
#include "engine/render/particles/ParticleConfig.h"

#include "engine/base/Printable.h"
#include "engine/base/Problems.h"

#include "engine/render/BlendFunc.h"
#include "engine/storage/FileUtils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace eng {
namespace {

using Setter = std::function<void(ParticleConfig&, double)>;

// Builds a setter for a number that sits directly in ParticleConfig. A pointer to member cannot
// reach into a nested struct, vector or colour, so those entries in the table are written as
// lambdas.
template <class T>
Setter field(T ParticleConfig::*member) {
    return [member](ParticleConfig& c, double v) { c.*member = static_cast<T>(v); };
}

// Maps a file's key to the setter that stores its number. A new plain number needs just an entry
// here, since parseParticleConfig takes a key as known when the table has it.
const std::unordered_map<std::string, Setter>& numericKeys() {
    using C = ParticleConfig;
    // Built on the first call and shared afterwards. The radius keys do not match the field names:
    // a file's maxRadius becomes the radius at birth and minRadius the radius at death.
    static const std::unordered_map<std::string, Setter> keys = {
        {"duration", field(&C::duration)},
        {"particleLifespan", field(&C::lifespan)},
        {"particleLifespanVariance", field(&C::lifespanVariance)},
        {"angle", field(&C::angle)},
        {"angleVariance", field(&C::angleVariance)},
        {"sourcePositionVariancex", [](C& c, double v) { c.sourcePositionVariance.x = float(v); }},
        {"sourcePositionVariancey", [](C& c, double v) { c.sourcePositionVariance.y = float(v); }},
        {"startParticleSize", field(&C::startSize)},
        {"startParticleSizeVariance", field(&C::startSizeVariance)},
        {"finishParticleSize", field(&C::finishSize)},
        {"finishParticleSizeVariance", field(&C::finishSizeVariance)},
        {"rotationStart", field(&C::rotationStart)},
        {"rotationStartVariance", field(&C::rotationStartVariance)},
        {"rotationEnd", field(&C::rotationEnd)},
        {"rotationEndVariance", field(&C::rotationEndVariance)},
        {"startColorRed", [](C& c, double v) { c.startColor.r = float(v); }},
        {"startColorGreen", [](C& c, double v) { c.startColor.g = float(v); }},
        {"startColorBlue", [](C& c, double v) { c.startColor.b = float(v); }},
        {"startColorAlpha", [](C& c, double v) { c.startColor.a = float(v); }},
        {"startColorVarianceRed", [](C& c, double v) { c.startColorVariance.r = float(v); }},
        {"startColorVarianceGreen", [](C& c, double v) { c.startColorVariance.g = float(v); }},
        {"startColorVarianceBlue", [](C& c, double v) { c.startColorVariance.b = float(v); }},
        {"startColorVarianceAlpha", [](C& c, double v) { c.startColorVariance.a = float(v); }},
        {"finishColorRed", [](C& c, double v) { c.finishColor.r = float(v); }},
        {"finishColorGreen", [](C& c, double v) { c.finishColor.g = float(v); }},
        {"finishColorBlue", [](C& c, double v) { c.finishColor.b = float(v); }},
        {"finishColorAlpha", [](C& c, double v) { c.finishColor.a = float(v); }},
        {"finishColorVarianceRed", [](C& c, double v) { c.finishColorVariance.r = float(v); }},
        {"finishColorVarianceGreen", [](C& c, double v) { c.finishColorVariance.g = float(v); }},
        {"finishColorVarianceBlue", [](C& c, double v) { c.finishColorVariance.b = float(v); }},
        {"finishColorVarianceAlpha", [](C& c, double v) { c.finishColorVariance.a = float(v); }},
        {"speed", [](C& c, double v) { c.gravity.speed = float(v); }},
        {"speedVariance", [](C& c, double v) { c.gravity.speedVariance = float(v); }},
        {"gravityx", [](C& c, double v) { c.gravity.gravity.x = float(v); }},
        {"gravityy", [](C& c, double v) { c.gravity.gravity.y = float(v); }},
        {"radialAcceleration", [](C& c, double v) { c.gravity.radialAcceleration = float(v); }},
        {"radialAccelVariance", [](C& c, double v) { c.gravity.radialAccelerationVariance = float(v); }},
        {"tangentialAcceleration", [](C& c, double v) { c.gravity.tangentialAcceleration = float(v); }},
        {"tangentialAccelVariance", [](C& c, double v) { c.gravity.tangentialAccelerationVariance = float(v); }},
        {"maxRadius", [](C& c, double v) { c.radial.startRadius = float(v); }},
        {"maxRadiusVariance", [](C& c, double v) { c.radial.startRadiusVariance = float(v); }},
        {"minRadius", [](C& c, double v) { c.radial.endRadius = float(v); }},
        {"minRadiusVariance", [](C& c, double v) { c.radial.endRadiusVariance = float(v); }},
        {"rotatePerSecond", [](C& c, double v) { c.radial.rotatePerSecond = float(v); }},
        {"rotatePerSecondVariance", [](C& c, double v) { c.radial.rotatePerSecondVariance = float(v); }},
    };
    return keys;
}

// Floats beyond this are nonsense in a particle file and would overflow
// the float arithmetic of the simulation.
constexpr double kLargestValue = 1e7;

// Accepts text that is one number with optional blanks around it: " 12 " gives 12, while "12abc",
// "1 2" and blank text give nothing. Values are limited to kLargestValue either side of zero, so
// 1e7 passes and 2e7 does not.
std::optional<double> parseNumber(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    if (!*text) return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a leftover ERANGE
    // would make a good number fail.
    errno = 0;
    const double v = std::strtod(text, &end);
    // end still at text means no digits were read. strtod also understands "inf" and "nan", which
    // the finite check turns away.
    if (end == text || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > kLargestValue) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end) return std::nullopt;
    return v;
}

// Both number elements are accepted for every numeric key, so a tool may write 1 as an integer or
// as a real.
bool isNumberElement(const pugi::xml_node& n) {
    return std::strcmp(n.name(), "real") == 0 || std::strcmp(n.name(), "integer") == 0;
}

} // namespace

// Settings absent from the file keep the defaults of ParticleConfig, except maxParticles, which
// has to be present. If a key occurs twice, the later value overwrites the earlier one.
std::optional<ParticleConfig> parseParticleConfig(std::string_view xml) {
    pugi::xml_document doc;
    // The default parse options drop XML comments and whitespace-only text, which is what lets the
    // loop take the very next sibling of a key as its value.
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default)) return std::nullopt;
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return std::nullopt;

    ParticleConfig config;
    bool haveMax = false;
    const auto& keys = numericKeys();
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node value = key.next_sibling();
        // A key at the very end of the dict has no value, and this refuses the file even when the
        // key is one that would be skipped.
        if (!value) return std::nullopt;
        const std::string name = key.text().get();
        if (name == "textureFileName") {
            if (std::strcmp(value.name(), "string") != 0) return std::nullopt;
            config.textureFileName = value.text().get();
            continue;
        }
        // Decided before the value's type is looked at, so an unknown key may hold a string, array
        // or nested dict without failing the file.
        const bool known = name == "maxParticles" || name == "emitterType" || name == "blendFuncSource" ||
                           name == "blendFuncDestination" || keys.count(name);
        if (!known) continue; // keys other tools write and we do not use
        if (!isNumberElement(value)) return std::nullopt;
        const auto number = parseNumber(value.text().get());
        if (!number) return std::nullopt;
        const double v = *number;
        if (name == "maxParticles") {
            // The range is checked before the cast, so 0.5 is refused rather than becoming 0. A
            // fraction above 1 is cut off: 250.7 gives a pool of 250.
            if (v < 1 || v > kMaxParticlesPerSystem) return std::nullopt;
            config.maxParticles = static_cast<int>(v);
            haveMax = true;
        } else if (name == "emitterType") {
            // Compared as a double, so 0.5 is refused instead of being truncated to gravity mode.
            if (v != 0 && v != 1) return std::nullopt;
            config.mode = v == 0 ? EmitterMode::Gravity : EmitterMode::Radial;
        } else if (name == "blendFuncSource" || name == "blendFuncDestination") {
            // The order of the tests matters: casting a negative double to an unsigned type is
            // undefined, so the value must be known to be whole and not negative before
            // isValidFactor sees it. kLargestValue already keeps it within 32 bits.
            if (v != std::floor(v) || v < 0 || !blend::isValidFactor(static_cast<std::uint32_t>(v)))
                return std::nullopt;
            (name == "blendFuncSource" ? config.blendFunc.src : config.blendFunc.dst) = static_cast<std::uint32_t>(v);
        } else {
            // at cannot throw here: the four special names were handled above, so a known key that
            // gets this far is in the table.
            keys.at(name)(config, v);
        }
    }
    if (!haveMax) return std::nullopt; // a file without emitterType is a gravity emitter
    return config;
}

std::optional<ParticleConfig> loadParticleConfig(const std::string& fileName) {
    std::string text;
    const FileUtils::ReadResult read = FileUtils::instance().readString(fileName, text);
    // Empty text skips the parser, whether the read failed or the file had nothing in it; the two
    // are told apart below.
    std::optional<ParticleConfig> config = text.empty() ? std::nullopt : parseParticleConfig(text);
    if (!config) {
        // The read result is tested before the text, because a failed read can also leave the text
        // empty and would then be reported as an empty file.
        const char* why = read == FileUtils::ReadResult::Missing      ? "missing"
                          : read == FileUtils::ReadResult::Unreadable ? "cannot be read"
                          : text.empty()                              ? "empty file"
                                                                      : "not a particle file";
        reportProblemOnce("particle file " + fileName, "particle file " + printable(fileName) + ": " + why);
    }
    return config;
}

} // namespace eng
