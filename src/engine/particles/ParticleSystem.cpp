#include "engine/particles/ParticleSystem.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <string>

#include "engine/core/Log.hpp"

namespace vel {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr int kMostParticles = 100000;  // beyond this a description is a typo, not an effect
// Frame times are sums of 1/60 s steps, which fall a hair short of the exact durations.
constexpr double kTimeSlack = 1e-9;

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A number in full ("12", "-0.5", "1e3"); anything else is unreadable.
bool readNumber(const pugi::xml_attribute& a, float& out) {
    const char* s = a.value();
    char* end = nullptr;
    const float v = std::strtof(s, &end);
    if (end == s) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Reads the elements of one description, keeping the names of those it could not use.
class Reader {
public:
    explicit Reader(pugi::xml_node root) : root_(root) {}

    // Design tools disagree on the case of some names (particleLifespanVariance,
    // FinishParticleSizeVariance) and on a few spellings: the first of `names` present wins.
    pugi::xml_node find(std::initializer_list<std::string_view> names) const {
        for (auto name : names)
            for (auto n : root_.children())
                if (sameNameIgnoringCase(n.name(), name)) return n;
        return {};
    }

    // A `value` number; `ok` decides whether the number is possible.
    template <class Ok>
    void value(std::initializer_list<std::string_view> names, float& out, Ok ok) {
        const pugi::xml_node n = find(names);
        if (!n) return;
        float v = 0;
        if (readNumber(n.attribute("value"), v) && ok(v)) out = v;
        else bad(n.name());
    }
    void value(std::initializer_list<std::string_view> names, float& out) {
        value(names, out, [](float) { return true; });
    }

    void vec(std::string_view name, ParticleConfig::Vec& out) {
        const pugi::xml_node n = find({name});
        if (!n) return;
        ParticleConfig::Vec v = out;
        if (readAll(n, {{"x", &v.x}, {"y", &v.y}})) out = v;
    }

    void color(std::string_view name, ParticleConfig::Color& out) {
        const pugi::xml_node n = find({name});
        if (!n) return;
        ParticleConfig::Color c = out;
        if (readAll(n, {{"red", &c.r}, {"green", &c.g}, {"blue", &c.b}, {"alpha", &c.a}})) out = c;
    }

    void bad(std::string_view name) { bad_.emplace_back(name); }
    const std::vector<std::string>& badNames() const { return bad_; }

private:
    struct Field {
        const char* attr;
        float* out;
    };
    // Absent attributes keep their value; a present one must be a number.
    bool readAll(pugi::xml_node n, std::initializer_list<Field> fields) {
        for (const auto& f : fields) {
            const pugi::xml_attribute a = n.attribute(f.attr);
            if (a && !readNumber(a, *f.out)) {
                bad(n.name());
                return false;
            }
        }
        return true;
    }

    pugi::xml_node root_;
    std::vector<std::string> bad_;
};

// The blend factors are GL constants: 0 zero, 1 one, 768.. the colour and alpha factors.
// A factor is read as its whole part; one far beyond them all (1e30) is none, and no int holds it.
bool knownBlendFactor(float v) {
    if (!(v > -1 && v < 777)) return false;
    const int f = static_cast<int>(v);
    return f == 0 || f == 1 || f >= 768;
}

BlendMode blendFor(int src, int dst) {
    constexpr int kOne = 1, kSrcColor = 768, kDstColor = 774;
    if (dst == kOne) return BlendMode::Add;
    if (src == kDstColor || dst == kSrcColor) return BlendMode::Multiply;
    return BlendMode::Normal;
}

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

ParticleConfig ParticleConfig::parse(const pugi::xml_document& xml, const std::string& label) {
    ParticleConfig c;
    const pugi::xml_node root = xml.child("particleEmitterConfig");
    if (!root) {
        logLine(label + ": no <particleEmitterConfig> element; showing the default effect");
        return c;
    }
    Reader in(root);
    const auto positive = [](float v) { return v > 0; };
    const auto notNegative = [](float v) { return v >= 0; };

    c.textureName = in.find({"texture"}).attribute("name").as_string();
    in.vec("sourcePosition", c.sourcePosition);
    in.vec("sourcePositionVariance", c.sourcePositionVariance);

    float count = static_cast<float>(c.maxParticles);
    in.value({"maxParticles"}, count, [](float v) { return v >= 1 && v <= kMostParticles; });
    c.maxParticles = static_cast<int>(std::lround(count));
    in.value({"particleLifeSpan"}, c.lifespan, positive);
    in.value({"particleLifespanVariance"}, c.lifespanVariance);
    in.value({"duration"}, c.duration);

    float type = 0;
    in.value({"emitterType"}, type, [](float v) { return v == 0 || v == 1; });
    c.type = type == 1 ? Type::Radial : Type::Gravity;

    in.value({"speed"}, c.speed);
    in.value({"speedVariance"}, c.speedVariance);
    in.value({"angle"}, c.angle);
    in.value({"angleVariance"}, c.angleVariance);
    in.vec("gravity", c.gravity);
    in.value({"radialAcceleration"}, c.radialAccel);
    in.value({"radialAccelVariance", "radialAccelerationVariance"}, c.radialAccelVariance);
    in.value({"tangentialAcceleration"}, c.tangentialAccel);
    in.value({"tangentialAccelVariance", "tangentialAccelerationVariance"}, c.tangentialAccelVariance);

    in.value({"maxRadius"}, c.maxRadius, notNegative);
    in.value({"maxRadiusVariance"}, c.maxRadiusVariance);
    in.value({"minRadius"}, c.minRadius, notNegative);
    in.value({"minRadiusVariance"}, c.minRadiusVariance);
    in.value({"rotatePerSecond"}, c.rotatePerSecond);
    in.value({"rotatePerSecondVariance"}, c.rotatePerSecondVariance);

    in.value({"startParticleSize"}, c.startSize, notNegative);
    in.value({"startParticleSizeVariance"}, c.startSizeVariance);
    in.value({"finishParticleSize"}, c.finishSize, notNegative);
    in.value({"finishParticleSizeVariance"}, c.finishSizeVariance);
    in.value({"rotationStart"}, c.rotationStart);
    in.value({"rotationStartVariance"}, c.rotationStartVariance);
    in.value({"rotationEnd"}, c.rotationEnd);
    in.value({"rotationEndVariance"}, c.rotationEndVariance);

    in.color("startColor", c.startColor);
    in.color("startColorVariance", c.startColorVariance);
    in.color("finishColor", c.finishColor);
    in.color("finishColorVariance", c.finishColorVariance);

    float src = 770, dst = 771;  // alpha blending
    in.value({"blendFuncSource"}, src, knownBlendFactor);
    in.value({"blendFuncDestination"}, dst, knownBlendFactor);
    c.blend = blendFor(static_cast<int>(src), static_cast<int>(dst));

    if (!in.badNames().empty()) {
        std::string names;
        for (const auto& n : in.badNames()) names += (names.empty() ? "" : ", ") + n;
        logLine(label + ": unusable " + names + "; using the defaults for them");
    }
    return c;
}

// ---------------------------------------------------------------------------------------------

ParticleSystem::ParticleSystem(const pugi::xml_document& description, TexturePtr texture, std::uint32_t seed)
    : ParticleSystem(ParticleConfig::parse(description), std::move(texture), seed) {}

ParticleSystem::ParticleSystem(ParticleConfig config, TexturePtr texture, std::uint32_t seed)
    : config_(std::move(config)), tex_(std::move(texture)), rng_(seed != 0 ? seed : 0x9E3779B9u) {
    if (config_.maxParticles < 1 || config_.maxParticles > kMostParticles || !(config_.lifespan > 0)) {
        const ParticleConfig defaults;
        logLine("particle effect of " + std::to_string(config_.maxParticles) + " particles living " +
                std::to_string(config_.lifespan) + " s: using " + std::to_string(defaults.maxParticles) +
                " living " + std::to_string(defaults.lifespan) + " s");
        config_.maxParticles = defaults.maxParticles;
        config_.lifespan = defaults.lifespan;
    }
    particles_.resize(static_cast<std::size_t>(config_.maxParticles));
    // Effects lie over the scene; they never take its touches unless asked to.
    touchable = false;
    if (!tex_) logLine("particle effect without a picture: drawing plain squares");
}

float ParticleSystem::random() {
    // xorshift32: small, fast and the same everywhere.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

void ParticleSystem::start(double seconds) {
    if (!(seconds > 0)) return;
    if (!emitting()) emitClock_ = 0;
    emitTime_ = seconds;
}

void ParticleSystem::stop() {
    emitTime_ = 0;
    emitClock_ = 0;
}

void ParticleSystem::clear() {
    stop();
    count_ = 0;
}

void ParticleSystem::spawn(float age) {
    if (count_ >= particles_.size()) return;
    const ParticleConfig& c = config_;
    const float life = c.lifespan + c.lifespanVariance * random();
    if (life <= age) return;  // born and gone within the frame

    Particle& p = particles_[count_++];
    p.age = 0;
    p.life = life;
    p.startX = emitterX;
    p.startY = emitterY;
    p.x = emitterX + c.sourcePositionVariance.x * random();
    p.y = emitterY + c.sourcePositionVariance.y * random();

    const float angle = (c.angle + c.angleVariance * random()) * kDegToRad;
    const float speed = c.speed + c.speedVariance * random();
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVariance * random();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random();

    p.radius = c.maxRadius + c.maxRadiusVariance * random();
    p.radiusDelta = (c.minRadius + c.minRadiusVariance * random() - p.radius) / life;
    p.turn = angle;
    p.turnDelta = (c.rotatePerSecond + c.rotatePerSecondVariance * random()) * kDegToRad;
    if (c.type == ParticleConfig::Type::Radial) {
        p.x = p.startX - std::cos(p.turn) * p.radius;
        p.y = p.startY - std::sin(p.turn) * p.radius;
    }

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random());
    p.sizeDelta = (std::max(0.0f, c.finishSize + c.finishSizeVariance * random()) - p.size) / life;
    p.rotation = (c.rotationStart + c.rotationStartVariance * random()) * kDegToRad;
    p.rotationDelta = ((c.rotationEnd + c.rotationEndVariance * random()) * kDegToRad - p.rotation) / life;

    const auto vary = [this](const ParticleConfig::Color& base, const ParticleConfig::Color& v) {
        return ParticleConfig::Color{base.r + v.r * random(), base.g + v.g * random(), base.b + v.b * random(),
                                     base.a + v.a * random()};
    };
    p.color = vary(c.startColor, c.startColorVariance);
    const ParticleConfig::Color end = vary(c.finishColor, c.finishColorVariance);
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    if (age > 0) move(p, age);
}

void ParticleSystem::move(Particle& p, float dt) const {
    p.age += dt;
    if (config_.type == ParticleConfig::Type::Radial) {
        p.turn += p.turnDelta * dt;
        p.radius += p.radiusDelta * dt;
        p.x = p.startX - std::cos(p.turn) * p.radius;
        p.y = p.startY - std::sin(p.turn) * p.radius;
    } else {
        // Radial acceleration pushes away from where the particle was born; tangential acceleration
        // turns it around that point.
        float rx = p.x - p.startX, ry = p.y - p.startY;
        const float dist = std::sqrt(rx * rx + ry * ry);
        if (dist > 0.01f) {
            rx /= dist;
            ry /= dist;
        } else {
            rx = ry = 0;
        }
        const float ax = config_.gravity.x + rx * p.radialAccel - ry * p.tangentialAccel;
        const float ay = config_.gravity.y + ry * p.radialAccel + rx * p.tangentialAccel;
        p.vx += ax * dt;
        p.vy += ay * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    p.size += p.sizeDelta * dt;
    p.rotation += p.rotationDelta * dt;
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
}

void ParticleSystem::advanceTime(double dt) {
    if (!(dt > 0)) return;
    const float step = static_cast<float>(dt);
    for (std::size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        if (p.age + step >= p.life) {
            p = particles_[--count_];  // the last one takes the dead one's place
            continue;
        }
        move(p, step);
        ++i;
    }
    if (emitTime_ <= 0) return;
    // The emitter owes one particle per 1/rate seconds; each is born at its due time within the
    // frame, so it has aged by the rest of the frame already.
    const double interval = 1.0 / emissionRate();
    emitClock_ += dt;
    // More births due within the frame than the effect can hold at once (particles that live a
    // sliver of a frame): only the youngest of them, as many as it holds, are born. The older ones
    // would find no place, and counting them down one by one could outlast the frame by hours (or,
    // below the clock's resolution, for ever).
    const auto room = static_cast<double>(particles_.size());
    if (!(emitClock_ <= room * interval)) emitClock_ = interval > 0 && std::isfinite(interval) ? room * interval : 0;
    while (emitClock_ > 0) {
        spawn(static_cast<float>(emitClock_));
        emitClock_ -= interval;
    }
    emitTime_ -= dt;
    if (emitTime_ <= kTimeSlack) stop();
}

Rect ParticleSystem::localBounds() const {
    if (count_ == 0) return {emitterX, emitterY, 0, 0};
    const float aspect = tex_ && tex_->width() > 0 ? tex_->height() / tex_->width() : 1.0f;
    float x0 = particles_[0].x, y0 = particles_[0].y, x1 = x0, y1 = y0;
    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        // A rotated particle stays within the circle around its corners.
        const float r = 0.5f * p.size * std::sqrt(1 + aspect * aspect);
        x0 = std::min(x0, p.x - r);
        y0 = std::min(y0, p.y - r);
        x1 = std::max(x1, p.x + r);
        y1 = std::max(y1, p.y + r);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::render(Renderer& r, const Matrix& parent, float parentAlpha) {
    if (count_ == 0) return;
    const float alphaHere = parentAlpha * alpha;
    if (alphaHere <= 0) return;
    const Matrix m = localMatrix().then(parent);
    const float aspect = tex_ && tex_->width() > 0 ? tex_->height() / tex_->width() : 1.0f;
    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        const float hw = 0.5f * p.size, hh = hw * aspect;
        if (hw <= 0) continue;
        // The particle's half axes, turned by its rotation, then taken to the stage.
        const float c = std::cos(p.rotation), s = std::sin(p.rotation);
        const Point ux{c * hw, s * hw}, uy{-s * hh, c * hh};
        const Point corners[4] = {m.apply({p.x - ux.x - uy.x, p.y - ux.y - uy.y}),
                                  m.apply({p.x + ux.x - uy.x, p.y + ux.y - uy.y}),
                                  m.apply({p.x + ux.x + uy.x, p.y + ux.y + uy.y}),
                                  m.apply({p.x - ux.x + uy.x, p.y - ux.y + uy.y})};
        const Rgba col{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a * alphaHere)};
        const Rgba cols[4] = {col, col, col, col};
        r.drawQuad(tex_.get(), corners, cols, true, config_.blend);
    }
}

}  // namespace vel
