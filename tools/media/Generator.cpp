#include "Generator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "mediagen/Atlas.hpp"
#include "mediagen/Canvas.hpp"
#include "mediagen/FileWrite.hpp"
#include "mediagen/ImageFile.hpp"
#include "mediagen/Mp3.hpp"
#include "mediagen/ParallelJobs.hpp"
#include "mediagen/Rng.hpp"
#include "mediagen/Scene.hpp"
#include "mediagen/Sound.hpp"
#include "mediagen/Text.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/sounds/SoundCatalogue.hpp"

namespace vellorin::media {

namespace mg = vel::mediagen;
namespace fs = std::filesystem;

namespace {

// Bump when the drawing changes, so that trees made by an older generator are made again.
constexpr const char* kGeneratorVersion = "2";

fs::path outPath(const Options& o, const std::string& mediaPath) {
    std::string p = mediaPath;
    if (p.starts_with("./")) p = p.substr(2);
    if (p.starts_with("media/")) p = p.substr(6);
    return o.out / p;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isImage(const fs::path& p) {
    const std::string e = lower(p.extension().string());
    return e == ".png" || e == ".jpg" || e == ".jpeg" || e == ".atf";
}

mg::Color hueFor(std::string_view key, float s = 0.45f, float v = 0.85f) {
    const auto h = mg::hashSeed(key);
    return mg::Color::hsv(static_cast<float>(h % 360), s, v);
}

mg::TextStyle labelStyle(float size, mg::Color on) {
    mg::TextStyle t;
    t.size = size;
    t.face = mg::FontFace::Bold;
    t.align = mg::Align::Centre;
    t.valign = mg::VAlign::Middle;
    t.color = mg::inkFor(on);
    t.outline = t.color.r > 128 ? mg::colors::black.withAlpha(160) : mg::colors::white.withAlpha(160);
    t.outlineWidth = 1.5f;
    return t;
}

bool looksRound(std::string_view key) {
    const std::string k = lower(std::string(key));
    for (const char* w : {"disc", "ring", "wheel", "dial", "gear", "knob", "coin", "eye"})
        if (k.find(w) != std::string::npos) return true;
    return false;
}

// The picture's marks, each centred at its point, dark on a light halo (or light on a dark one).
void drawMarks(mg::Canvas& c, const PlanPicture& p) {
    for (const auto& m : p.marks) {
        mg::TextStyle t;
        t.size = m.size;
        t.face = mg::FontFace::Bold;
        t.align = mg::Align::Centre;
        t.valign = mg::VAlign::Middle;
        t.wrap = false;
        t.color = mg::Color::rgb(m.rgb);
        t.outline = t.color.r + t.color.g + t.color.b > 3 * 140 ? mg::colors::black.withAlpha(200)
                                                                : mg::colors::white.withAlpha(220);
        t.outlineWidth = 2;
        const float bw = m.size * (static_cast<float>(m.text.size()) * 0.7f + 2), bh = m.size * 1.8f;
        mg::drawText(c, m.text, {m.at.x - bw / 2, m.at.y - bh / 2, bw, bh}, t);
    }
}

// One picture of a sheet or a whole file: a labelled shape of its size; pages carry their words.
void drawPicture(mg::Canvas& c, const PlanPicture& p) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const std::string label = p.label.empty() ? p.key : p.label;
    if (!p.text.empty()) {
        c.fillRect({0, 0, w, h}, mg::Color::rgb(0xF4EBD0));
        c.strokeRect({1, 1, w - 2, h - 2}, 2, mg::Color::rgb(0x8A7A55));
        mg::TextStyle t;
        t.size = std::clamp(h / 14.0f, 11.0f, 22.0f);
        t.color = mg::Color::rgb(0x222222);
        mg::drawText(c, p.text, {w * 0.06f, h * 0.08f, w * 0.88f, h * 0.84f}, t);
        drawMarks(c, p);
        return;
    }
    const mg::Color body = hueFor(p.key);
    if (p.sheer) {
        c.fillRect({0, 0, w, h}, body.withAlpha(60));
        c.strokeRect({1, 1, w - 2, h - 2}, std::max(2.0f, std::min(w, h) / 60), body.withAlpha(200));
        mg::TextStyle t = labelStyle(std::clamp(std::min(w, h) / 14, 9.0f, 18.0f), body);
        t.valign = mg::VAlign::Top;
        mg::drawLabel(c, label, {4, 4, w - 8, std::min(h - 8, 40.0f)}, t);
        drawMarks(c, p);
        return;
    }
    if (looksRound(p.key) && std::abs(w - h) < std::max(w, h) * 0.35f) {
        const float r = std::min(w, h) / 2 - 1;
        c.fillMarkedRing({w / 2, h / 2}, r, r * 0.35f, body, mg::Color::rgb(0xC0262B));
    } else {
        c.fillRect({0, 0, w, h}, body.withAlpha(235));
        c.strokeRect({1, 1, w - 2, h - 2}, std::max(1.0f, std::min(w, h) / 40), body.darker(0.5f));
    }
    mg::drawLabel(c, label, {2, 2, w - 4, h - 4}, labelStyle(std::clamp(std::min(w, h) / 5, 9.0f, 26.0f), body));
    drawMarks(c, p);
}

void drawFrame(mg::Canvas& c, const PlanClip& clip, int frame) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const mg::Color body = mg::Color::hsv(static_cast<float>((mg::hashSeed(clip.prefix) + frame * 37) % 360), 0.5f, 0.85f);
    c.fillRect({0, 0, w, h}, body.withAlpha(230));
    // A hand that turns from frame to frame, so motion shows.
    const float a = static_cast<float>(frame) / static_cast<float>(std::max(1, clip.frames)) * 6.2831853f;
    const float r = std::min(w, h) * 0.4f;
    c.drawLine({w / 2, h / 2}, {w / 2 + r * std::cos(a), h / 2 + r * std::sin(a)}, std::max(2.0f, r / 8), body.darker(0.6f));
    const std::string label = (clip.label.empty() ? clip.prefix : clip.label) + " " + std::to_string(frame + 1);
    mg::drawLabel(c, label, {2, 2, w - 4, h / 3}, labelStyle(std::clamp(std::min(w, h) / 6, 9.0f, 22.0f), body));
}


// A room's or a screen's backdrop: the scene, its name (and, for one of several backdrops, which one),
// every hotspot outlined and labelled, clues.
void drawBackground(mg::Canvas& c, const MediaPlan& plan, const std::string& key, const std::string& subtitle = {}) {
    mg::SceneOptions so;
    so.kind = mg::SceneKind::Outdoor;
    for (const char* inside : {"Raft", "Interior", "Cabin", "Captains", "Lab", "Locker", "Lower", "Table", "Safe",
                               "Console", "Computer", "Torpedo", "Sonar", "Power", "Chamber", "SpaceShip", "Temple",
                               "Trunk", "Box", "Combo", "Door", "Puzzle", "Menu"})
        if (plan.name.find(inside) != std::string::npos) so.kind = mg::SceneKind::Indoor;
    mg::paintScene(c, plan.name + key, so);
    const float w = static_cast<float>(c.width());
    mg::TextStyle title = labelStyle(26, mg::colors::black);
    title.align = mg::Align::Left;
    title.color = mg::colors::white;
    title.outline = mg::colors::black.withAlpha(200);
    title.outlineWidth = 2;
    mg::drawText(c, plan.title.empty() ? plan.name : plan.title, {12, 8, w - 200, 40}, title);
    if (!subtitle.empty()) {
        title.size = 17;
        mg::drawText(c, subtitle, {12, 40, w - 200, 26}, title);
    }
    // Hotspots are in stage points: they belong on a backdrop that is the stage itself.
    const bool stageSized = c.width() == 800 && c.height() == 512;
    for (const auto& h : plan.hotspots) {
        if (h.outline.size() < 3 || !stageSized || !h.frame.empty()) continue;
        const mg::Color col = hueFor(h.name + h.state, 0.7f, 0.95f);
        c.fillPolygon(h.outline, col.withAlpha(70));
        c.strokePolygon(h.outline, 2, col.withAlpha(220));
        const vel::Rect b = vel::boundsOf(h.outline);
        std::string label = h.label;
        if (label.empty()) label = h.name.starts_with("hit_") ? h.name.substr(4) : h.name;
        if (!h.state.empty()) label += " (" + h.state + ")";
        mg::drawLabel(c, label, b, labelStyle(15, col), 8);
    }
    if (!plan.clues.empty()) {
        std::string all;
        for (const auto& cl : plan.clues) all += (all.empty() ? "" : "\n") + cl;
        const float ph = std::min(160.0f, 26.0f * static_cast<float>(plan.clues.size()) + 16);
        vel::Rect box{8, static_cast<float>(c.height()) - ph - 8, w * 0.55f, ph};
        if (plan.clueBox.w > 0 && plan.clueBox.h > 0) box = plan.clueBox;
        c.fillRect(box, mg::Color::rgb(0xFFF8DC, 225));
        mg::TextStyle t;
        t.size = 17;
        t.color = mg::Color::rgb(0x1A1A1A);
        mg::drawText(c, all, {box.x + 8, box.y + 6, box.w - 16, box.h - 12}, t);
    }
}

const char* kRainPex = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="texture2.png"/>
  <sourcePosition x="0" y="0"/>
  <sourcePositionVariance x="60" y="80"/>
  <speed value="220"/>
  <speedVariance value="40"/>
  <particleLifeSpan value="0.8"/>
  <particleLifespanVariance value="0.2"/>
  <angle value="100"/>
  <angleVariance value="4"/>
  <gravity x="0" y="300"/>
  <radialAcceleration value="0"/>
  <tangentialAcceleration value="0"/>
  <startColor red="0.75" green="0.8" blue="0.9" alpha="0.7"/>
  <startColorVariance red="0" green="0" blue="0" alpha="0.2"/>
  <finishColor red="0.75" green="0.8" blue="0.9" alpha="0.2"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <maxParticles value="500"/>
  <startParticleSize value="4"/>
  <startParticleSizeVariance value="1"/>
  <finishParticleSize value="3"/>
  <FinishParticleSizeVariance value="1"/>
  <duration value="-1"/>
  <emitterType value="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>
)";

struct Work {
    mg::ParallelJobs& jobs;
    std::mutex mu;
    Result result;
    std::set<fs::path> claimed;  // a file shared by several plans is made once
    bool claim(const fs::path& p) {
        std::lock_guard l(mu);
        return claimed.insert(p).second;
    }
    void count(int Result::*field) {
        std::lock_guard l(mu);
        ++(result.*field);
    }
};

void planJobs(const Options& o, const MediaPlan& plan, Work& w) {
    // Which sheet holds what.
    std::map<std::string, std::vector<const PlanPicture*>> sheetPictures;
    std::map<std::string, std::vector<const PlanClip*>> sheetClips;
    for (const auto& p : plan.pictures)
        if (!p.sheet.empty()) sheetPictures[p.sheet].push_back(&p);
    for (const auto& c : plan.clips) sheetClips[c.sheet].push_back(&c);
    auto fileWithStem = [&](const std::string& stem, bool image) -> std::string {
        for (const auto& f : plan.files) {
            const fs::path p(f.path);
            if (p.stem() == stem && isImage(p) == image) return f.path;
        }
        return {};
    };

    for (const auto& f : plan.files) {
        const fs::path src(f.path);
        const fs::path dst = outPath(o, f.path);
        const std::string stem = src.stem().string();
        const std::string ext = lower(src.extension().string());
        const bool isSheet = sheetPictures.count(stem) || sheetClips.count(stem);
        if (ext == ".xml") {
            if (!isSheet && fileWithStem(stem, true).empty() && w.claim(dst)) {
                // An atlas with nothing in it still reads as an atlas.
                w.jobs.add(dst.string(), [dst] {
                    return mg::writeFileAtomic(dst, std::string_view("<TextureAtlas imagePath=\"\"/>\n"));
                });
                w.count(&Result::other);
            }
            continue;  // written with its sheet
        }
        if (ext == ".pex") {
            if (w.claim(dst)) {
                w.jobs.add(dst.string(), [dst] { return mg::writeFileAtomic(dst, std::string_view(kRainPex)); });
                w.count(&Result::other);
            }
            continue;
        }
        if (!isImage(src) || !w.claim(dst)) continue;
        if (isSheet) {
            const std::string xmlPath = fileWithStem(stem, false);
            const fs::path xmlDst = xmlPath.empty() ? fs::path(dst).replace_extension(".xml") : outPath(o, xmlPath);
            auto pics = sheetPictures[stem];
            auto clips = sheetClips[stem];
            const std::string label = plan.name + "/" + stem;
            const MediaPlan* pp = &plan;
            w.jobs.add(dst.string(), [dst, xmlDst, pics, clips, label, pp] {
                mg::AtlasBuilder atlas(label);
                bool ok = true;
                for (const PlanPicture* p : pics) {
                    const int pw = std::max(1, static_cast<int>(std::lround(p->size.x)));
                    const int ph = std::max(1, static_cast<int>(std::lround(p->size.y)));
                    // A room's backdrop kept in a sheet (one of a lit and an unlit pair, say) is drawn
                    // as a backdrop, with the room's hotspots on it.
                    const bool backdrop =
                        pw == 800 && ph == 512 && p->text.empty() && !pp->hotspots.empty() && !p->sheer && p->marks.empty();
                    ok = atlas.add(p->key, pw, ph,
                                   [p, pp, backdrop](mg::Canvas& c) {
                                       if (backdrop) drawBackground(c, *pp, p->key, p->label.empty() ? p->key : p->label);
                                       else drawPicture(c, *p);
                                   }) &&
                         ok;
                }
                for (const PlanClip* c : clips)
                    for (int i = 0; i < c->frames; ++i) {
                        const int cw = std::max(1, static_cast<int>(std::lround(c->size.x)));
                        const int ch = std::max(1, static_cast<int>(std::lround(c->size.y)));
                        ok = atlas.add(c->frame(i), cw, ch, [c, i](mg::Canvas& cv) { drawFrame(cv, *c, i); }) && ok;
                    }
                return atlas.write(dst, xmlDst) && ok;
            });
            w.count(&Result::sheets);
            continue;
        }
        const PlanPicture* whole = plan.picture(stem);
        const bool backdrop = !whole || (whole->size.x >= 800 && whole->size.y >= 512 && whole->text.empty());
        const int pw = whole ? std::max(1, static_cast<int>(std::lround(whole->size.x))) : 800;
        const int ph = whole ? std::max(1, static_cast<int>(std::lround(whole->size.y))) : 512;
        const MediaPlan* pp = &plan;
        w.jobs.add(dst.string(), [dst, whole, backdrop, pw, ph, pp, stem] {
            mg::Canvas c(pw, ph);
            if (backdrop) drawBackground(c, *pp, stem);
            else drawPicture(c, *whole);
            return mg::saveImage(c, dst, 88);
        });
        w.count(&Result::pictures);
    }
}

void soundJobs(const Options& o, Work& w) {
    for (const auto& s : soundCatalogue()) {
        const fs::path dst = outPath(o, s.path);
        if (!w.claim(dst)) continue;
        const SoundFile file = s;
        w.jobs.add(dst.string(), [dst, file] {
            const auto h = mg::hashSeed(file.id);
            mg::CueKind kind = mg::CueKind::Effect;
            float seconds = 0.35f + static_cast<float>(h % 9) * 0.1f;
            if (file.kind == SoundKind::Music) {
                kind = mg::CueKind::Music;
                seconds = 8;
            } else if (file.kind == SoundKind::Ambience) {
                kind = mg::CueKind::Ambience;
                seconds = 6;
            }
            return mg::encodeMp3(mg::makeCue(file.id, kind, seconds), dst, file.kind == SoundKind::Effect ? 96 : 128);
        });
        w.count(&Result::sounds);
    }
}

}  // namespace

std::string fingerprint() {
    // FNV-1a over everything the drawing depends on.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::string_view s) {
        for (unsigned char ch : s) {
            h ^= ch;
            h *= 1099511628211ull;
        }
        h ^= 0xFF;
        h *= 1099511628211ull;
    };
    auto num = [&](float v) { mix(std::to_string(v)); };
    mix(kGeneratorVersion);
    for (const MediaPlan* p : PlanRegistry::all()) {
        mix(p->name);
        mix(p->title);
        for (const auto& f : p->files) mix(f.tag + f.path);
        for (const auto& pic : p->pictures) {
            mix(pic.key + pic.sheet + pic.label + pic.text + (pic.sheer ? "~" : ""));
            num(pic.size.x);
            num(pic.size.y);
            for (const auto& m : pic.marks) {
                mix(m.text + std::to_string(m.rgb));
                num(m.at.x);
                num(m.at.y);
                num(m.size);
            }
        }
        for (const auto& c : p->clips) {
            mix(c.prefix + c.sheet + c.label);
            num(static_cast<float>(c.frames));
            num(c.size.x);
            num(c.size.y);
        }
        for (const auto& hs : p->hotspots) {
            mix(hs.name + hs.state + hs.label);
            for (const auto& pt : hs.outline) {
                num(pt.x);
                num(pt.y);
            }
        }
        for (const auto& c : p->clues) mix(c);
        for (float v : {p->clueBox.x, p->clueBox.y, p->clueBox.w, p->clueBox.h}) num(v);
    }
    for (const auto& s : soundCatalogue()) mix(s.id + s.path);
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

Result generate(const Options& o) {
    const fs::path stamp = o.out / ".generated";
    const std::string fp = fingerprint();
    if (!o.force) {
        std::ifstream in(stamp);
        std::string old;
        if (in >> old && old == fp) {
            Result r;
            r.upToDate = true;
            return r;
        }
    }
    mg::ParallelJobs jobs(o.threads);
    Work w{jobs, {}, {}, {}};
    for (const MediaPlan* p : PlanRegistry::all()) planJobs(o, *p, w);
    soundJobs(o, w);
    for (const auto& f : jobs.wait()) w.result.failures.push_back(f.name + ": " + f.reason);
    if (w.result.failures.empty()) mg::writeFileAtomic(stamp, std::string_view(fp + "\n"));
    return w.result;
}

}  // namespace vellorin::media
