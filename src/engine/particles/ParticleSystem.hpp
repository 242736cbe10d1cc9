#pragma once
// Textured particle effects (smoke, sparks, dust, rain) read from the XML emitter description that
// particle design tools write: a <particleEmitterConfig> root whose elements carry a `value`, `x`/`y`
// or `red`/`green`/`blue`/`alpha` attributes.
//
// The system is a display object: particles live in its own coordinates, so it is placed, scaled,
// rotated and faded like any other object, and all its particles are drawn as one batch. Values are
// taken in stage terms: y grows downwards, angles are degrees clockwise from the x axis (90 shoots
// straight down), gravity (0, 100) pulls down. Add the system to its owner's scheduler
// (`sched.add(*fx, fx->lifeToken())`); it simulates only while that scheduler advances it.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Scheduler.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace pugi {
class xml_document;
}

namespace vel {

// One emitter description, with every value checked. Angles are in degrees, times in seconds,
// sizes in points, colours in 0..1.
struct ParticleConfig {
    enum class Type { Gravity, Radial };
    struct Vec {
        float x = 0, y = 0;
    };
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;
    };

    std::string textureName;  // the picture the description names (for looking it up)
    Vec sourcePosition;       // where the design tool had the emitter; the system's origin is used instead
    Vec sourcePositionVariance;
    int maxParticles = 100;
    float lifespan = 1, lifespanVariance = 0;
    float duration = -1;  // seconds of emission; -1 = endless
    Type type = Type::Gravity;
    // Gravity mode.
    float speed = 100, speedVariance = 0;
    float angle = 0, angleVariance = 0;
    Vec gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    // Radial mode: particles start at maxRadius and close in to minRadius while they turn.
    float maxRadius = 100, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    // Every particle.
    float startSize = 32, startSizeVariance = 0, finishSize = 32, finishSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    Color startColor, startColorVariance{0, 0, 0, 0}, finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    BlendMode blend = BlendMode::Normal;

    // Particles emitted per second: enough to keep maxParticles alive.
    double emissionRate() const { return maxParticles / static_cast<double>(lifespan); }

    // Reads a description. Missing elements keep the defaults above; unreadable or impossible values
    // (no such root, a count below 1, a lifespan of 0, a negative size, an unknown emitter type) fall
    // back to them too, reported in one line naming `label` and every bad element.
    static ParticleConfig parse(const pugi::xml_document& xml, const std::string& label = "particle effect");
};

class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    // `seed` makes every run of the same effect alike (tests, replays).
    ParticleSystem(const pugi::xml_document& description, TexturePtr texture, std::uint32_t seed = 1);
    ParticleSystem(ParticleConfig config, TexturePtr texture, std::uint32_t seed = 1);

    // Emits for `seconds` (endless by default); particles already alive go on living either way.
    void start(double seconds = kEndless);
    // Stops emitting; the living particles fade out over the rest of their lives.
    void stop();
    // Stops emitting and removes every particle at once.
    void clear();
    bool emitting() const { return emitTime_ > 0; }
    int numParticles() const { return static_cast<int>(count_); }
    int capacity() const { return config_.maxParticles; }
    double emissionRate() const { return config_.emissionRate(); }
    const ParticleConfig& config() const { return config_; }
    const TexturePtr& texture() const { return tex_; }

    // The point particles are born around, in the system's own coordinates (0, 0 by default).
    float emitterX = 0, emitterY = 0;

    struct Particle {
        float x, y;
        float startX, startY;  // the emitter when it was born: radial acceleration points from there
        float vx, vy;
        float radialAccel, tangentialAccel;
        float radius, radiusDelta, turn, turnDelta;  // radial mode (turn in radians)
        float size, sizeDelta;
        float rotation, rotationDelta;  // radians
        ParticleConfig::Color color, colorDelta;
        float age, life;
    };
    // The living particles, in no particular order.
    std::span<const Particle> particles() const { return {particles_.data(), count_}; }

    void advanceTime(double dt) override;
    Rect localBounds() const override;
    void render(Renderer& r, const Matrix& parent, float parentAlpha) override;
    const char* kind() const override { return "ParticleSystem"; }

private:
    float random();  // uniform in -1..1
    void spawn(float age);
    void move(Particle& p, float dt) const;

    ParticleConfig config_;
    TexturePtr tex_;
    std::vector<Particle> particles_;  // the first count_ are alive
    std::size_t count_ = 0;
    double emitTime_ = 0;   // seconds of emission left
    double emitClock_ = 0;  // time owed to the emitter: one particle per 1/rate of it
    std::uint32_t rng_;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace vel
