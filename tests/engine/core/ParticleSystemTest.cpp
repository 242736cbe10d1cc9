// Particle effects: reading descriptions, emission, lifetimes, forces, and drawing as one batch.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/core/CoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/display/Stage.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/platform/Platform.hpp"

namespace vel {
namespace {

// Ages, deaths and birth counts below are worked out in steps of this length, so half a second is
// 30 calls to advanceTime().
constexpr double kFrame = 1.0 / 60.0;

// A still, long-lived effect; `extra` elements are added after these (later ones win).
std::string body(const std::string& extra = "") {
    // 100 particles over a life of 2 s give 50 births a second. With every variance at zero, a
    // test can work out its count from that rate: 25 after half a second, 50 after one. A change
    // to either number shifts the limits in many tests.
    return R"(<maxParticles value="100"/><particleLifeSpan value="2"/><particleLifespanVariance value="0"/>
              <speed value="0"/><speedVariance value="0"/><angle value="0"/><angleVariance value="0"/>
              <gravity x="0" y="0"/><sourcePositionVariance x="0" y="0"/>
              <startParticleSize value="8"/><finishParticleSize value="8"/>)" +
           extra;
}

// A description that does not load fails the test but does not end it. The caller still gets the
// document, with whatever could be read of it.
pugi::xml_document parse(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    return doc;
}

pugi::xml_document description(const std::string& elements) {
    // Elements named in `elements` replace the defaults of body(): find-by-name takes the first.
    return parse("<particleEmitterConfig>" + elements + body() + "</particleEmitterConfig>");
}

// A texture with no pixels: enough for everything but drawing.
TexturePtr blank() { return std::make_shared<Texture>(nullptr, Rect{0, 0, 8, 8}); }

// The document is a temporary that is gone once this returns, so the effect must have read all it
// needs by the end of its construction. The fixed default seed makes the tests with variances
// repeat exactly from run to run.
std::shared_ptr<ParticleSystem> effect(const std::string& elements = "", std::uint32_t seed = 1) {
    return make<ParticleSystem>(description(elements), blank(), seed);
}

// The frame count is rounded, not cut off: a quotient that lands a hair under 30 would otherwise
// lose a whole frame.
void run(ParticleSystem& ps, double seconds) {
    const int n = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < n; ++i) ps.advanceTime(kFrame);
}

// ---------------------------------------------------------------------------------------------
// Emission

TEST(Particles, EmitMaxParticlesOverLifespanEverySecond) {
    struct Case {
        int max;
        double life, perSecond;
    };
    for (const Case c : {Case{100, 2, 50}, Case{60, 4, 15}, Case{240, 2, 120}, Case{10, 10, 1}}) {
        // The two elements go ahead of those in body(), so these values count and not its 100 and
        // 2.
        auto ps = effect("<maxParticles value=\"" + std::to_string(c.max) + "\"/><particleLifeSpan value=\"" +
                         std::to_string(c.life) + "\"/>");
        EXPECT_DOUBLE_EQ(ps->emissionRate(), c.perSecond);
        EXPECT_EQ(ps->numParticles(), 0);
        ps->start();
        run(*ps, 1.0);
        // One second is shorter than every life in the table, so nothing has died and the count is
        // simply the births so far. The slack of one covers a birth due right at the end of the
        // last frame, which rounding can put on either side.
        EXPECT_NEAR(ps->numParticles(), c.perSecond, 1) << c.max << " over " << c.life << " s";
    }
}

TEST(Particles, EmitOnlyForTheDurationAsked) {
    auto ps = effect();
    ps->start(0.5);
    run(*ps, 0.5);
    EXPECT_FALSE(ps->emitting());
    const int emitted = ps->numParticles();
    EXPECT_NEAR(emitted, 25, 1);
    // This brings the total to 1.5 s, still short of the 2 s life, so any change in the count
    // could only come from new births.
    run(*ps, 1.0);
    EXPECT_EQ(ps->numParticles(), emitted) << "none died yet, none were added";
}

TEST(Particles, EndlessEmissionKeepsASteadyPopulation) {
    // Lifetimes vary by half either way; the population still stays near the maximum.
    auto ps = effect(R"(<particleLifespanVariance value="1"/>)");
    ps->start();
    // Lives run from 1 to 3 s, so after 4 s deaths have set in for even the longest lived, and
    // births and deaths balance.
    run(*ps, 4);
    int low = ps->capacity(), high = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        ps->advanceTime(kFrame);
        low = std::min(low, ps->numParticles());
        high = std::max(high, ps->numParticles());
    }
    // 50 births a second times a mean life of 2 s would give 100, which is also the capacity.
    // Random lives can only pull the count below that, and 20 are allowed for it.
    EXPECT_GE(low, 80);
    EXPECT_LE(high, ps->capacity());
    EXPECT_TRUE(ps->emitting());
}

// Particles that live a sliver of a frame: more are due each frame than the effect holds. The
// youngest fill it; counting the rest down one by one would take hours, or for ever once the
// interval between births is below the clock's resolution.
TEST(Particles, MoreBirthsDueInAFrameThanTheEffectHoldsFillItAndNoMore) {
    struct Case {
        const char* life;
        int atLeast;
    };
    // A life of 0.001 s means 1000 / 0.001 = 1,000,000 births a second, some 16,667 in one frame
    // against room for 1000. The shorter lives have no lower limit, as even the youngest may be
    // dead when the frame ends. 1e-44 is below the smallest normal float, yet not zero.
    for (const Case c : {Case{"0.001", 900}, Case{"1e-9", 0}, Case{"1e-30", 0}, Case{"1e-44", 0}}) {
        auto ps = effect(std::string(R"(<maxParticles value="1000"/><particleLifeSpan value=")") + c.life + "\"/>");
        ps->start();
        for (int i = 0; i < 60; ++i) {
            ps->advanceTime(kFrame);
            // Checked after each frame, so that going over the limit for a moment shows up too.
            // For the tiniest lives, getting through this loop in reasonable time is itself part
            // of the test.
            ASSERT_LE(ps->numParticles(), 1000) << c.life;
        }
        EXPECT_GE(ps->numParticles(), c.atLeast) << c.life;
    }
}

TEST(Particles, StopLetsTheLivingDieOut) {
    auto ps = effect(R"(<particleLifespanVariance value="0.5"/>)");
    ps->start();
    // Longer than the longest life of 2.5 s, so the population is settled and holds particles of
    // every age when emission stops.
    run(*ps, 3);
    ASSERT_GT(ps->numParticles(), 80);
    ps->stop();
    EXPECT_FALSE(ps->emitting());
    int last = ps->numParticles();
    int frames = 0;
    // The limit of 600 frames, 10 s, turns a particle that never dies into a failed check instead
    // of an endless loop.
    while (ps->numParticles() > 0 && frames < 600) {
        ps->advanceTime(kFrame);
        EXPECT_LE(ps->numParticles(), last) << "no new particles after stop()";
        last = ps->numParticles();
        ++frames;
    }
    EXPECT_EQ(ps->numParticles(), 0);
    // 2.5 s is 150 frames; the extra one allows for a death that rounding moves to the next frame.
    EXPECT_LE(frames, 2.5 * 60 + 1) << "the longest life is 2.5 s";
    EXPECT_GT(frames, 1.5 * 60) << "they fade out over their lives, not at once";
}

TEST(Particles, ClearRemovesEveryParticleAtOnce) {
    auto ps = effect();
    ps->start();
    run(*ps, 1);
    // Emission is still endless here, so the checks below show that clear() ends it as well. No
    // frame runs in between, so the removal cannot wait for the next advanceTime().
    ps->clear();
    EXPECT_EQ(ps->numParticles(), 0);
    EXPECT_FALSE(ps->emitting());
}

// ---------------------------------------------------------------------------------------------
// Lives and motion

TEST(Particles, LiveForTheirLifespan) {
    auto ps = effect(R"(<maxParticles value="1"/><particleLifeSpan value="0.5"/>)");
    // One particle per 0.5 s of life means a birth every 0.5 s, so the window of 0.1 s closes long
    // before a second one is due.
    ps->start(0.1);  // one particle, born in the first frame
    run(*ps, 29 * kFrame);
    ASSERT_EQ(ps->numParticles(), 1);
    // The age equals the whole time run, so the first birth comes at the very start and not one
    // interval later.
    EXPECT_NEAR(ps->particles()[0].age, 29 * kFrame, 1e-4);
    // Frame 30 would land right on the 0.5 s life, where rounding decides; frame 31, at about
    // 0.517 s, is clearly past it.
    run(*ps, 2 * kFrame);
    EXPECT_EQ(ps->numParticles(), 0);
}

TEST(Particles, LifetimesVaryWithinTheirVariance) {
    auto ps = effect(R"(<particleLifeSpan value="1"/><particleLifespanVariance value="0.5"/>)");
    ps->start();
    // No life is shorter than 0.5 s, so the short-lived are still here to be measured. Running
    // longer would remove them first and skew the sample. At 100 births a second there are about
    // 50 to look at.
    run(*ps, 0.5);
    float shortest = 10, longest = 0;
    for (const auto& p : ps->particles()) {
        shortest = std::min(shortest, p.life);
        longest = std::max(longest, p.life);
    }
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LE(longest, 1.5f);
    EXPECT_GT(longest - shortest, 0.5f) << "the lives should spread over the range";
}

TEST(Particles, GravityPullsThemItsWay) {
    struct Case {
        float gx, gy;
    };
    for (const Case c : {Case{0, 200}, Case{0, -200}, Case{-150, 0}, Case{100, 100}}) {
        auto ps = effect("<gravity x=\"" + std::to_string(c.gx) + "\" y=\"" + std::to_string(c.gy) + "\"/>");
        // About ten births in 0.2 s; after 0.6 s their ages run from about 0.4 to 0.6 s, so each
        // case checks several points of the curve.
        ps->start(0.2);
        run(*ps, 0.6);
        ASSERT_GT(ps->numParticles(), 0);
        for (const auto& p : ps->particles()) {
            // Starting still at the emitter: displacement runs along the pull, growing as t^2 / 2.
            const float reach = 0.5f * p.age * p.age;
            // With a pull of 200 and an age of 0.6 s the curve gives 200 * 0.18 = 36 points.
            // Adding up motion in steps of a frame can stray from it by around 200 * 0.6 / 120 = 1
            // point, hence a tolerance that grows with the pull.
            EXPECT_NEAR(p.x, c.gx * reach, 1.5f + std::abs(c.gx) * 0.02f) << c.gx << ", " << c.gy;
            EXPECT_NEAR(p.y, c.gy * reach, 1.5f + std::abs(c.gy) * 0.02f) << c.gx << ", " << c.gy;
        }
    }
}

TEST(Particles, SpeedAndAngleSetTheDirectionOfTravel) {
    // 90 degrees shoots straight down the stage.
    auto ps = effect(R"(<speed value="100"/><angle value="90"/>)");
    ps->start(0.1);
    run(*ps, 0.5);
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.x, 0, 1e-3);
        // Gravity is zero in body(), so the speed stays constant and distance is simply speed
        // times age.
        EXPECT_NEAR(p.y, 100 * p.age, 0.5);
    }
}

TEST(Particles, RadialOnesCloseInFromMaxRadiusToMinRadius) {
    auto ps = effect(R"(<emitterType value="1"/><maxRadius value="100"/><minRadius value="20"/>
                        <rotatePerSecond value="90"/>)");
    // Set before start(), so every birth is around (50, 0). The distances below are measured from
    // there.
    ps->emitterX = 50;
    ps->start();
    run(*ps, 1.0);
    ASSERT_GT(ps->numParticles(), 10);
    for (const auto& p : ps->particles()) {
        const float dist = std::hypot(p.x - 50, p.y);
        // The radius shrinks evenly over the life: at 0.5 s of 2 s it is 100 - 80 * 0.25 = 80. The
        // turning of 90 degrees a second moves a particle round the emitter without changing this
        // distance.
        EXPECT_NEAR(dist, 100 - 80 * p.age / p.life, 0.1f);
    }
}

TEST(Particles, TheSameSeedGivesTheSameEffect) {
    const std::string varied = R"(<speed value="50"/><speedVariance value="40"/><angleVariance value="180"/>
                                  <particleLifespanVariance value="1"/>)";
    auto a = effect(varied, 7), b = effect(varied, 7), c = effect(varied, 8);
    for (auto* ps : {a.get(), b.get(), c.get()}) {
        ps->start();
        run(*ps, 1);
    }
    // Must hold before the loop, which uses the indexes of a to read b as well.
    ASSERT_EQ(a->numParticles(), b->numParticles());
    // Lives vary too, so another seed may already show in the count; otherwise the positions below
    // have to tell.
    bool differs = a->numParticles() != c->numParticles();
    for (int i = 0; i < a->numParticles(); ++i) {
        // Compared exactly, with no tolerance: equal seeds and equal steps must give the same
        // floats.
        EXPECT_EQ(a->particles()[i].x, b->particles()[i].x);
        EXPECT_EQ(a->particles()[i].y, b->particles()[i].y);
        if (i < c->numParticles() && a->particles()[i].x != c->particles()[i].x) differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST(Particles, AdvanceOnlyWhileTheirSchedulerRuns) {
    Scheduler root;
    auto room = std::make_unique<Scheduler>(root);
    auto ps = effect();
    // The effect joins the room, while the loops below advance only root: time has to reach it
    // through the nested scheduler.
    room->add(*ps, ps->lifeToken());
    ps->start();
    for (int i = 0; i < 30; ++i) root.advance(kFrame);
    const int n = ps->numParticles();
    EXPECT_GT(n, 0);
    room->purge();
    // Were the effect still advanced, these frames would add about 25 particles. None is old
    // enough to die at 2 s, so an equal count means that it stood still.
    for (int i = 0; i < 30; ++i) root.advance(kFrame);
    EXPECT_EQ(ps->numParticles(), n);
}

// ---------------------------------------------------------------------------------------------
// Descriptions

TEST(ParticleDescriptions, ReadEveryKindOfElement) {
    LogCapture log;
    // Names are matched as spelled here, and FinishParticleSizeVariance with its capital F must be
    // read too: the check on finishSizeVariance below expects its 4.
    const auto doc = parse(R"(<particleEmitterConfig>
        <texture name="spark.png"/>
        <sourcePosition x="160.00" y="240.00"/><sourcePositionVariance x="7" y="3"/>
        <speed value="120"/><speedVariance value="20"/><particleLifeSpan value="1.5"/>
        <particleLifespanVariance value="0.25"/><angle value="270"/><angleVariance value="15"/>
        <gravity x="0" y="-50"/><radialAcceleration value="4"/><radialAccelVariance value="1"/>
        <tangentialAcceleration value="-6"/><tangentialAccelVariance value="2"/>
        <startColor red="1.00" green="0.31" blue="0.00" alpha="0.62"/>
        <startColorVariance red="0" green="0" blue="0" alpha="0.1"/>
        <finishColor red="0.5" green="0.5" blue="0.5" alpha="0"/>
        <finishColorVariance red="0.1" green="0" blue="0" alpha="0"/>
        <maxParticles value="300"/><startParticleSize value="64"/><startParticleSizeVariance value="5"/>
        <finishParticleSize value="16"/><FinishParticleSizeVariance value="4"/>
        <duration value="-1.00"/><emitterType value="0"/>
        <maxRadius value="90"/><maxRadiusVariance value="10"/><minRadius value="5"/>
        <rotatePerSecond value="45"/><rotatePerSecondVariance value="5"/>
        <rotationStart value="10"/><rotationStartVariance value="2"/>
        <rotationEnd value="90"/><rotationEndVariance value="3"/>
        <blendFuncSource value="770"/><blendFuncDestination value="1"/>
        </particleEmitterConfig>)");
    const ParticleConfig c = ParticleConfig::parse(doc);
    // front() is evaluated only when the check fails, and then there is at least one line to show.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(c.textureName, "spark.png");
    EXPECT_FLOAT_EQ(c.sourcePosition.x, 160);
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.y, 3);
    EXPECT_FLOAT_EQ(c.speed, 120);
    EXPECT_FLOAT_EQ(c.speedVariance, 20);
    EXPECT_FLOAT_EQ(c.lifespan, 1.5f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.25f);
    EXPECT_FLOAT_EQ(c.angle, 270);
    EXPECT_FLOAT_EQ(c.gravity.y, -50);
    EXPECT_FLOAT_EQ(c.radialAccelVariance, 1);
    EXPECT_FLOAT_EQ(c.tangentialAccel, -6);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.31f);
    EXPECT_FLOAT_EQ(c.startColor.a, 0.62f);
    EXPECT_FLOAT_EQ(c.startColorVariance.a, 0.1f);
    EXPECT_FLOAT_EQ(c.finishColor.r, 0.5f);
    EXPECT_FLOAT_EQ(c.finishColorVariance.r, 0.1f);
    EXPECT_EQ(c.maxParticles, 300);
    EXPECT_FLOAT_EQ(c.startSize, 64);
    EXPECT_FLOAT_EQ(c.finishSizeVariance, 4);
    EXPECT_FLOAT_EQ(c.duration, -1);
    EXPECT_EQ(c.type, ParticleConfig::Type::Gravity);
    EXPECT_FLOAT_EQ(c.maxRadiusVariance, 10);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 45);
    EXPECT_FLOAT_EQ(c.rotationEndVariance, 3);
    EXPECT_EQ(c.blend, BlendMode::Add);
    // 300 particles over 1.5 s.
    EXPECT_DOUBLE_EQ(c.emissionRate(), 200);
}

TEST(ParticleDescriptions, BlendFactorsPickTheNearestBlendMode) {
    struct Case {
        int src, dst;
        BlendMode want;
    };
    // The pairs overlap on purpose: 771 as destination means Normal after 770 or 1 but Multiply
    // after 774, so neither factor can be judged alone.
    for (const Case c : {Case{770, 771, BlendMode::Normal}, Case{1, 771, BlendMode::Normal},
                         Case{770, 1, BlendMode::Add}, Case{1, 1, BlendMode::Add},
                         Case{774, 0, BlendMode::Multiply}, Case{774, 771, BlendMode::Multiply},
                         Case{0, 768, BlendMode::Multiply}}) {
        const auto doc = description("<blendFuncSource value=\"" + std::to_string(c.src) +
                                     "\"/><blendFuncDestination value=\"" + std::to_string(c.dst) + "\"/>");
        EXPECT_EQ(ParticleConfig::parse(doc).blend, c.want) << c.src << " " << c.dst;
    }
}

TEST(ParticleDescriptions, BadValuesFallBackToDefaultsWithOneLine) {
    const ParticleConfig defaults;
    struct Case {
        std::string elements, badName;
    };
    const Case cases[] = {
        {R"(<maxParticles value="-5"/>)", "maxParticles"},
        {R"(<maxParticles value="lots"/>)", "maxParticles"},
        {R"(<maxParticles value="100000000"/>)", "maxParticles"},
        {R"(<particleLifeSpan value="0"/>)", "particleLifeSpan"},
        {R"(<particleLifeSpan/>)", "particleLifeSpan"},
        {R"(<startParticleSize value="-3"/>)", "startParticleSize"},
        {R"(<emitterType value="7"/>)", "emitterType"},
        {R"(<gravity x="down" y="1"/>)", "gravity"},
        {R"(<startColor red="1" green="half"/>)", "startColor"},
        {R"(<blendFuncDestination value="12345"/>)", "blendFuncDestination"},
        {R"(<blendFuncSource value="1e30"/>)", "blendFuncSource"},
        {R"(<blendFuncDestination value="-3e9"/>)", "blendFuncDestination"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const ParticleConfig cfg = ParticleConfig::parse(description(c.elements), "smoke");
        // An assertion, since the messages below read the first line.
        ASSERT_EQ(log.lines().size(), 1u) << c.elements;
        EXPECT_TRUE(log.contains("smoke")) << log.lines()[0];
        EXPECT_TRUE(log.contains(c.badName)) << log.lines()[0];
        // Only the bad element falls back, and it falls back to the default of ParticleConfig: the
        // good 100 that body() adds further on is not used in its place. In the other cases that
        // 100 must come through untouched.
        EXPECT_EQ(cfg.maxParticles, c.badName == "maxParticles" ? defaults.maxParticles : 100);
        EXPECT_FLOAT_EQ(cfg.lifespan, c.badName == "particleLifeSpan" ? defaults.lifespan : 2);
        EXPECT_FLOAT_EQ(cfg.startSize, c.badName == "startParticleSize" ? defaults.startSize : 8);
        EXPECT_FLOAT_EQ(cfg.gravity.x, 0);
        EXPECT_FLOAT_EQ(cfg.startColor.g, defaults.startColor.g);
        EXPECT_EQ(cfg.type, ParticleConfig::Type::Gravity);
        EXPECT_EQ(cfg.blend, BlendMode::Normal);
    }
}

TEST(ParticleDescriptions, SeveralBadValuesStillMakeOneLine) {
    LogCapture log;
    // Both faults sit in one document, and the single line has to name both.
    ParticleConfig::parse(description(R"(<maxParticles value="0"/><speed value="fast"/>)"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("maxParticles"));
    EXPECT_TRUE(log.contains("speed"));
}

TEST(ParticleDescriptions, SomethingElseEntirelyGivesTheDefaultEffect) {
    for (const char* xml : {"<emitter><speed value=\"3\"/></emitter>", ""}) {
        pugi::xml_document doc;
        // Loaded here and not with parse(), which would fail the test on the empty text: pugixml
        // reports a document without a root element as an error.
        doc.load_string(xml);
        LogCapture log;
        auto ps = make<ParticleSystem>(doc, blank());
        EXPECT_EQ(log.lines().size(), 1u) << xml;
        EXPECT_EQ(ps->capacity(), ParticleConfig{}.maxParticles);
        ps->start();
        run(*ps, 1);
        EXPECT_GT(ps->numParticles(), 0) << "the default effect still runs";
    }
}

TEST(ParticleDescriptions, AnImpossibleHandMadeConfigIsMadeSane) {
    // Built in code, this config never passes through ParticleConfig::parse(), so the constructor
    // has to catch the zero itself.
    ParticleConfig c;
    c.maxParticles = 0;
    LogCapture log;
    auto ps = make<ParticleSystem>(c, blank());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(ps->capacity(), ParticleConfig{}.maxParticles);
}

// ---------------------------------------------------------------------------------------------
// Drawing

TEST(ParticleDrawing, IsOneBatchPlacedAndScaledLikeAnyObject) {
    HeadlessPlatform platform;
    Renderer& r = platform.renderer();
    // White pixels leave the particle's colour as it is when the two are multiplied, so pure red
    // can be expected on the screen.
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    auto tex = std::make_shared<Texture>(r.createTexture(white, 4, 4));
    auto ps = make<ParticleSystem>(
        description(R"(<startParticleSize value="20"/><finishParticleSize value="20"/>
                       <startColor red="1" green="0" blue="0" alpha="1"/><finishColor red="1" green="0" blue="0" alpha="1"/>)"),
        tex);
    auto stage = make<Stage>(800, 512);
    auto room = make<Container>();
    stage->addChild(room);
    room->addChild(ps);
    room->x = 400;
    room->y = 256;
    // The emitter lands on (400, 256) and a particle of 20 points becomes 40 pixels wide: 380 to
    // 420 across and 236 to 276 down. The pixels checked below lie just inside and just outside
    // that square.
    room->scaleX = room->scaleY = 2;
    ps->start();
    run(*ps, 1);
    ASSERT_GT(ps->numParticles(), 40);
    test::TempDir dir;
    const auto pic = test::screenshot(*stage, r, dir);
    EXPECT_EQ(r.drawCalls(), 1) << "every particle in one batch";
    EXPECT_EQ(pic.at(400, 256), (test::Color{255, 0, 0, 255}));
    EXPECT_EQ(pic.at(418, 238), (test::Color{255, 0, 0, 255})) << "20 points, doubled";
    EXPECT_EQ(pic.at(422, 256), (test::Color{0, 0, 0, 255}));
    // The diagonal of the 40 pixel square, about 56.6, is the widest it can get at any angle.
    EXPECT_NEAR(ps->boundsIn(stage.get()).w, 40 * std::sqrt(2.0f), 1e-3) << "room for any rotation";
    EXPECT_EQ(stage->hitTest({400, 256}), nullptr) << "effects do not take touches";
}

TEST(ParticleDrawing, FadesWithTheFinishColour) {
    HeadlessPlatform platform;
    Renderer& r = platform.renderer();
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    auto ps = make<ParticleSystem>(
        description(R"(<maxParticles value="1"/><particleLifeSpan value="1"/><startParticleSize value="40"/>
                       <finishParticleSize value="40"/><startColor red="0" green="1" blue="0" alpha="1"/>
                       <finishColor red="0" green="1" blue="0" alpha="0"/>)"),
        std::make_shared<Texture>(r.createTexture(white, 4, 4)));
    auto stage = make<Stage>(800, 512);
    stage->addChild(ps);
    ps->x = 100;
    ps->y = 100;
    // One particle with a life of 1 s means one birth a second, so just one falls into this
    // window.
    ps->start(0.1);
    run(*ps, 0.5);
    test::TempDir dir;
    const auto pic = test::screenshot(*stage, r, dir);
    // Halfway through its life the alpha is 0.5, and green at half strength over black is about
    // 128. The tolerance takes up rounding in the age and in the blending.
    EXPECT_TRUE(test::near(pic.at(100, 100), {0, 128, 0, 255}, 6)) << pic.at(100, 100);
}

}  // namespace
}  // namespace vel
