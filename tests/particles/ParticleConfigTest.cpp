/*
 * Tests the parser that turns the property list of a particle effect into a config, and the loader
 * that reads one from a file. parseParticleConfig works on text, so the tests wrap short bodies
 * with plist() and check the fields, the defaults for missing keys or a null result. A bad value
 * for a known key makes the whole result null instead of falling back to a default, while unknown
 * keys are ignored. loadParticleConfig is tested with names that must fail and with the packaged
 * effects.
 */
#include "engine/render/particles/ParticleConfig.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// Adds the header and the root dictionary, so a body holds just keys and values; cases that need a
// broken frame write their own text.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

TEST(ParticleConfig, ReadsTheDocumentedKeys) {
    // The last two keys are unknown to the parser. One holds a nested dictionary, which has to be
    // skipped as a whole so that the keys after or inside it are not mixed up with those of the
    // root.
    const auto config = parseParticleConfig(plist(R"(
        <key>emitterType</key><real>1</real>
        <key>maxParticles</key><integer>40</integer>
        <key>duration</key><real>0.5</real>
        <key>particleLifespan</key><real>2</real>
        <key>particleLifespanVariance</key><real>0.25</real>
        <key>angle</key><real>90</real>
        <key>sourcePositionVariancex</key><real>7</real>
        <key>startParticleSize</key><real>16</real>
        <key>finishParticleSize</key><real>-1</real>
        <key>startColorRed</key><real>0.5</real>
        <key>finishColorVarianceAlpha</key><real>0.1</real>
        <key>blendFuncSource</key><integer>770</integer>
        <key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>particles/star.png</string>
        <key>gravityy</key><real>-300</real>
        <key>maxRadius</key><real>100</real>
        <key>minRadius</key><real>5</real>
        <key>rotatePerSecond</key><real>-45</real>
        <key>someToolsOwnKey</key><string>ignored</string>
        <key>configName</key><dict><key>nested</key><true/></dict>)"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mode, EmitterMode::Radial);
    EXPECT_EQ(config->maxParticles, 40);
    EXPECT_FLOAT_EQ(config->duration, 0.5f);
    EXPECT_FLOAT_EQ(config->lifespanVariance, 0.25f);
    EXPECT_FLOAT_EQ(config->angle, 90);
    EXPECT_FLOAT_EQ(config->sourcePositionVariance.x, 7);
    // A negative finish size is kept as it stands, neither refused nor clamped.
    EXPECT_FLOAT_EQ(config->finishSize, -1);
    EXPECT_FLOAT_EQ(config->startColor.r, 0.5f);
    EXPECT_FLOAT_EQ(config->finishColorVariance.a, 0.1f);
    // The file holds the blend factors as numbers: 770 is read as kSrcAlpha and 1 as kOne.
    EXPECT_EQ(config->blendFunc, (BlendFunc{blend::kSrcAlpha, blend::kOne}));
    EXPECT_EQ(config->textureFileName, "particles/star.png");
    // Gravity is read although the mode is Radial: both groups of values are filled in, whatever
    // the emitter type.
    EXPECT_FLOAT_EQ(config->gravity.gravity.y, -300);
    // The larger radius is the start and the smaller one the end, so the radius runs from 100 to
    // 5.
    EXPECT_FLOAT_EQ(config->radial.startRadius, 100);
    EXPECT_FLOAT_EQ(config->radial.endRadius, 5);
    EXPECT_FLOAT_EQ(config->radial.rotatePerSecond, -45);
    // 40 particles with a lifespan of 2 s make 20 a second, the rate that keeps the pool just
    // full; variance and duration play no part.
    EXPECT_FLOAT_EQ(config->emissionRate(), 20);
}

TEST(ParticleConfig, MissingKeysTakeNeutralDefaults) {
    const auto config = parseParticleConfig(plist("<key>maxParticles</key><integer>3</integer>"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mode, EmitterMode::Gravity);
    // -1 stands for an effect that never ends, so a file without a duration runs until something
    // stops it.
    EXPECT_FLOAT_EQ(config->duration, -1);
    EXPECT_EQ(config->blendFunc, kBlendPremultiplied);
    EXPECT_FLOAT_EQ(config->emissionRate(), 0); // no lifespan: nothing would live, so nothing is born
}

TEST(ParticleConfig, CorruptFilesGiveNull) {
    const std::string good = "<key>maxParticles</key><integer>10</integer>";
    // Where a case starts from good, the rest would parse without the one fault added, so a null
    // result points to that fault. Types and ranges are strict: the string 3 is refused as a speed
    // though it reads as a number, and 1e30 is refused though it fits in a float, unlike 1e400,
    // which overflows even a double.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not xml", "pop"},
        {"truncated", plist(good).substr(0, 60)},
        {"no plist", "<dict>" + good + "</dict>"},
        {"array root", "<plist><array/></plist>"},
        {"no maxParticles", plist("<key>duration</key><real>1</real>")},
        {"zero particles", plist("<key>maxParticles</key><integer>0</integer>")},
        {"negative particles", plist("<key>maxParticles</key><integer>-5</integer>")},
        {"absurd pool", plist("<key>maxParticles</key><integer>2000000000</integer>")},
        {"unknown emitter", good.empty() ? "" : plist(good + "<key>emitterType</key><integer>2</integer>")},
        {"key without value", plist(good + "<key>angle</key>")},
        {"text as number", plist(good + "<key>angle</key><real>left</real>")},
        {"trailing junk", plist(good + "<key>angle</key><real>12abc</real>")},
        {"empty number", plist(good + "<key>angle</key><real></real>")},
        {"nan", plist(good + "<key>speed</key><real>nan</real>")},
        {"infinity", plist(good + "<key>speed</key><real>inf</real>")},
        {"overflow", plist(good + "<key>speed</key><real>1e400</real>")},
        {"huge", plist(good + "<key>gravityx</key><real>1e30</real>")},
        {"string for number", plist(good + "<key>speed</key><string>3</string>")},
        {"number for texture", plist(good + "<key>textureFileName</key><integer>3</integer>")},
        {"bad blend factor", plist(good + "<key>blendFuncSource</key><integer>12345</integer>")},
        {"fractional blend factor", plist(good + "<key>blendFuncDestination</key><real>770.5</real>")},
    };
    for (const auto& [name, xml] : cases) EXPECT_FALSE(parseParticleConfig(xml)) << name;
}

TEST(ParticleConfig, MissingFileGivesNull) {
    EXPECT_FALSE(loadParticleConfig("no-such-effect.plist"));
    // A name that climbs out of the resource folders gives null just as a missing file does.
    EXPECT_FALSE(loadParticleConfig("../../etc/passwd"));
}

TEST(ParticleConfig, ThePackagedEffectsParse) {
    for (const char* name : {"pop.plist", "eat.plist"}) {
        // The skip leaves the whole test, not just this name: without pop.plist, eat.plist is not
        // looked at either.
        if (!FileUtils::instance().isFileExist(name)) GTEST_SKIP() << "resources not generated";
        const auto config = loadParticleConfig(name);
        ASSERT_TRUE(config) << name;
        // At a rate of 0 the effect would parse but no particle would ever be born.
        EXPECT_GT(config->emissionRate(), 0) << name;
        EXPECT_NE(config->duration, -1) << name << " must end, or it is never removed";
        // The config holds only the picture's name, so a successful parse does not show that the
        // file is there.
        EXPECT_TRUE(FileUtils::instance().isFileExist(config->textureFileName)) << name;
    }
}

} // namespace
} // namespace eng
