// The particle files read as the engine reads them and end by themselves.
#include "Decoders.h"
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace restest {
namespace {

// These keys must be present in both files whatever the emitter type, and each must be stored as a
// real or an integer. The keys that depend on the type are checked separately in the test.
const char* const kNumbers[] = {
    "emitterType",
    "maxParticles",
    "duration",
    "particleLifespan",
    "particleLifespanVariance",
    "angle",
    "angleVariance",
    "sourcePositionVariancex",
    "sourcePositionVariancey",
    "startParticleSize",
    "startParticleSizeVariance",
    "finishParticleSize",
    "finishParticleSizeVariance",
    "rotationStart",
    "rotationStartVariance",
    "rotationEnd",
    "rotationEndVariance",
    "startColorRed",
    "startColorGreen",
    "startColorBlue",
    "startColorAlpha",
    "finishColorRed",
    "finishColorGreen",
    "finishColorBlue",
    "finishColorAlpha",
    "blendFuncSource",
    "blendFuncDestination",
};

// A key that is absent makes at() throw, so callers confirm it is there first. Text that does not
// start with a number reads as 0, which fails the greater-than-zero checks.
double number(const std::map<std::string, PlistValue>& d, const std::string& key) {
    return std::strtod(d.at(key).text.c_str(), nullptr);
}

TEST(Particles, FilesAreCompleteAndFinish) {
    for (const char* file : {"pop.plist", "eat.plist"}) {
        SCOPED_TRACE(file);
        std::map<std::string, PlistValue> d;
        std::string error;
        ASSERT_TRUE(readFlatPlist(resourceDir() / file, d, error)) << error;
        for (const char* key : kNumbers) {
            // A missing key ends the whole test here, before any at() below could throw on it; the
            // second file then goes unchecked.
            ASSERT_TRUE(d.count(key)) << "no " << key;
            EXPECT_TRUE(d.at(key).type == "real" || d.at(key).type == "integer") << key << " is " << d.at(key).type;
        }
        EXPECT_GT(number(d, "maxParticles"), 0);
        EXPECT_GT(number(d, "particleLifespan"), 0);
        // The display scenes leave removal to the engine, which happens only when the emitter ends.
        EXPECT_GT(number(d, "duration"), 0) << "an endless emitter would never be removed";
        // The cast drops a fraction, so "1" and "1.000000" both give 1.
        const int type = int(number(d, "emitterType"));
        EXPECT_TRUE(type == 0 || type == 1);
        const char* const modeKeys[2][2] = {{"speed", "gravityy"}, {"maxRadius", "rotatePerSecond"}};
        // The comparison serves as the row index: type 1 picks maxRadius and rotatePerSecond,
        // anything else speed and gravityy. A type such as 7, already reported above, therefore
        // still stays inside the table.
        for (const char* key : modeKeys[type == 1]) EXPECT_TRUE(d.count(key)) << "no " << key;
        // The && tests presence before at() runs, and the assertion guards the two lookups below.
        ASSERT_TRUE(d.count("textureFileName") && d.at("textureFileName").type == "string");
        Image texture;
        EXPECT_TRUE(decodePicture(resourceDir() / d.at("textureFileName").text, texture, error))
            << d.at("textureFileName").text << ": " << error;
    }
}

} // namespace
} // namespace restest
