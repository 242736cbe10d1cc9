/*
 * Makes the media tree in two stages: decide whether it is out of date, then queue one job per
 * output file and wait for them. generate reads the stamp, compares first the program's
 * fingerprint and then that of the tables, and returns early when either still matches. Otherwise
 * soundJobs and planJobs turn the catalogue and the plans into jobs, sharing one Work that keeps
 * the claimed paths and the tallies. The jobs hold pointers into the composed art, so that art has
 * to live until the wait is over. The stamp is written last, and only when nothing failed.
 */
#include "Generator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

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
#include "Art.hpp"
#include "Probe.hpp"
#include "screens/MediaPlan.hpp"
#include "screens/hints/ThingPhrases.hpp"
#include "screens/sounds/SoundCatalogue.hpp"

namespace vellorin::media {

namespace mg = vel::mediagen;
namespace fs = std::filesystem;

namespace {

// Bump when the drawing changes, so that trees made by an older generator are made again.
constexpr const char* kGeneratorVersion = "60";

// Maps a path as the game writes it to one under the output folder, which already stands for
// "media". The "./" has to go first or the "media/" test would miss: "./media/ui/a.png" becomes
// "media/ui/a.png", then "ui/a.png". A path with neither prefix is appended as it is.
fs::path outPath(const Options& o, const std::string& mediaPath) {
    std::string p = mediaPath;
    if (p.starts_with("./")) p = p.substr(2);
    if (p.starts_with("media/")) p = p.substr(6);
    return o.out / p;
}

// The one particle setup, written unchanged for every .pex file a plan lists, whatever its name.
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

// What the planning functions share while they queue jobs. The mutex guards the result and the
// claimed paths; both methods lock it themselves and it is not recursive, so neither may be called
// with it held.
struct Work {
    mg::ParallelJobs& jobs;
    std::mutex mu;
    Result result;
    std::set<fs::path> claimed;  // a file shared by several plans is made once
    // True for the first caller with this path and false for each later one, since insert reports
    // whether the path was new. Paths are compared as outPath built them, so claim the
    // destination, not the source.
    bool claim(const fs::path& p) {
        std::lock_guard l(mu);
        return claimed.insert(p).second;
    }
    // Takes the tally to raise as a member pointer, such as &Result::sheets. It is called when a
    // job is queued, so a job that later fails is still counted and shows up in the failures as
    // well.
    void count(int Result::*field) {
        std::lock_guard l(mu);
        ++(result.*field);
    }
};

// Queues the files of one plan: its label map, then whatever each listed file calls for by its
// extension. Picture jobs keep pointers into art, so the caller must keep it alive until the jobs
// have been waited for.
void planJobs(const Options& o, const MediaPlan& plan, const SceneArt& art, Work& w) {
    // Where each label went, for the checks that tap them.
    if (const fs::path map = o.out / "labels" / (plan.name + ".json"); w.claim(map)) {
        // The map's text is made here, while queueing, and moves with the job, so this job does
        // not need art later.
        w.jobs.add(map.string(), [map, text = labelMap(art)] { return mg::writeFileAtomic(map, std::string_view(text)); });
        w.count(&Result::other);
    }
    // Names of the atlases that the plan's pictures and clips draw from. A picture with an empty
    // sheet is a file of its own and adds no name.
    std::set<std::string> sheets;
    for (const auto& p : plan.pictures)
        if (!p.sheet.empty()) sheets.insert(p.sheet);
    for (const auto& c : plan.clips) sheets.insert(c.sheet);
    // The path of the first listed file with this stem that is, or is not, an image; an empty
    // string when there is none. It pairs an atlas image with its description.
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
        // Only the extension is lowered, so ".XML" is handled as ".xml", while the stem keeps its
        // case for matching sheet and picture names.
        const std::string ext = lower(src.extension().string());
        const bool isSheet = sheets.count(stem) > 0;
        if (ext == ".xml") {
            // Claimed last, so that an .xml belonging to an image is left unclaimed here.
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
        // Files of other kinds, sounds among them, drop out before the claim, so they never
        // reserve a path here.
        if (!isImage(src) || !w.claim(dst)) continue;
        if (isSheet) {
            const std::string xmlPath = fileWithStem(stem, false);
            // The description goes where the plan lists it, or else beside the image: "ui/a.png"
            // gives "ui/a.xml". replace_extension changes the path it is called on, hence the copy
            // of dst.
            const fs::path xmlDst = xmlPath.empty() ? fs::path(dst).replace_extension(".xml") : outPath(o, xmlPath);
            std::vector<const ArtPicture*> pieces;
            for (const auto& a : art.pictures)
                if (a.sheet == stem) pieces.push_back(&a);
            const std::string label = plan.name + "/" + stem;
            w.jobs.add(dst.string(), [dst, xmlDst, pieces, label] {
                mg::AtlasBuilder atlas(label);
                bool ok = true;
                // add stands before ok so that it runs for every piece even after one has failed;
                // the other way round, && would skip the rest. The same order below writes the
                // atlas even then, while the job still reports the failure.
                for (const ArtPicture* a : pieces) ok = atlas.add(a->key, a->width, a->height, a->draw) && ok;
                return atlas.write(dst, xmlDst) && ok;
            });
            w.count(&Result::sheets);
            continue;
        }
        // Pictures outside any atlas are found under an empty sheet name, with the file's stem as
        // their key.
        const ArtPicture* whole = art.find("", stem);
        if (!whole) continue;
        w.jobs.add(dst.string(), [dst, whole] {
            mg::Canvas c(whole->width, whole->height);
            whole->draw(c);
            return mg::saveImage(c, dst, 88);
        });
        w.count(&Result::pictures);
    }
}

// Queues one made-up cue for each catalogue entry whose path is not yet claimed. The id seeds both
// the length and the cue, so entries differ from each other but stay the same from run to run.
void soundJobs(const Options& o, Work& w) {
    for (const auto& s : soundCatalogue()) {
        const fs::path dst = outPath(o, s.path);
        if (!w.claim(dst)) continue;
        const SoundFile file = s;
        w.jobs.add(dst.string(), [dst, file] {
            const auto h = mg::hashSeed(file.id);
            mg::CueKind kind = mg::CueKind::Effect;
            // Nine possible lengths for an effect, from 0.35 s to 1.15 s: a remainder of 4 gives
            // 0.35 + 0.4 = 0.75 s. Music and ambience replace this with a fixed length.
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

// Hashes the tables, the sound list, the phrases and the probed starts into 16 hex digits. Order
// counts as well as content. A new plan field that affects the drawing has to be mixed in here, or
// generate will take a tree made with its old value as current.
std::string fingerprint(const std::map<std::string, StartView>& starts) {
    // FNV-1a over everything the drawing depends on.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::string_view s) {
        for (unsigned char ch : s) {
            h ^= ch;
            h *= 1099511628211ull;
        }
        // Closes each string with a byte that UTF-8 text never contains, so that "ab", "c" and
        // "a", "bc" do not hash alike.
        h ^= 0xFF;
        h *= 1099511628211ull;
    };
    // Numbers are hashed as decimal text: 60 goes in as "60.000000".
    auto num = [&](float v) { mix(std::to_string(v)); };
    // The drawing code itself is not hashed, so this version is what makes a change in it count
    // when the tables stay the same.
    mix(kGeneratorVersion);
    for (const MediaPlan* p : PlanRegistry::all()) {
        mix(p->name);
        mix(p->title);
        for (const auto& n : p->names) mix("name " + n);
        for (const auto& f : p->files) mix(f.tag + f.path);
        for (const auto& pic : p->pictures) {
            mix(pic.key + pic.sheet + pic.label + pic.text + (pic.sheer ? "~" : ""));
            num(pic.pos.x);
            num(pic.pos.y);
            num(pic.size.x);
            num(pic.size.y);
            for (const auto& r : pic.shows) mix(r.name + "/" + r.state);
            num(static_cast<float>(pic.art));
            num(pic.keepClear ? 1 : 0);
            num(pic.part ? 1 : 0);
            // Optional settings are mixed only when present, most under a word of their own, so
            // that one being set is not mistaken for another.
            if (pic.wordsName) mix("words:" + pic.wordsName->name + "/" + pic.wordsName->state);
            if (pic.otherState) mix("other state");
            if (pic.marker) mix("marker");
            if (!pic.leadsTo.empty()) mix("leads to " + pic.leadsTo);
            for (const auto& q : pic.drawnAs) {
                num(q.x);
                num(q.y);
            }
            if (pic.wordsIn.w > 0)
                for (float v : {pic.wordsIn.x, pic.wordsIn.y, pic.wordsIn.w, pic.wordsIn.h}) num(v);
            if (pic.turn.turns)
                for (float v : {pic.turn.pivot.x, pic.turn.pivot.y, pic.turn.hidden, pic.turn.markDeg,
                                static_cast<float>(pic.turn.divisions)})
                    num(v);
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
            mix(hs.name + hs.state + hs.label + "@" + hs.frame + (hs.answersAtTimes ? "~" : "") + ">" + hs.leadsTo);
            for (const auto& k : hs.inertUnder) mix("inert under " + k);
            if (hs.beside.w > 0) {
                mix("beside");
                for (float v : {hs.beside.x, hs.beside.y, hs.beside.w, hs.beside.h}) num(v);
            }
            for (const auto& pt : hs.outline) {
                num(pt.x);
                num(pt.y);
            }
        }
        for (const auto& c : p->clues) mix(c);
        for (float v : {p->clueBox.x, p->clueBox.y, p->clueBox.w, p->clueBox.h}) num(v);
    }
    for (const auto& s : soundCatalogue()) mix(s.id + s.path);
    for (const auto& tp : hints::thingPhrases())
        mix(std::string(tp.phrase) + "@" + std::string(tp.item) + "@" + std::string(tp.room) + "/" + std::string(tp.key) +
            "/" + std::string(tp.state));
    // What the rooms show when they open comes from their code, not their tables.
    for (const auto& [name, v] : starts) {
        // The starts come from a std::map, so they are hashed in name order, however they were
        // gathered.
        mix(name + "<" + v.held + "<" + v.back);
        for (const auto& [h, st] : v.live) mix(h + "/" + st);
        for (const auto& k : v.shown) mix(k);
        for (const auto& k : v.loose) mix("~" + k);
        for (const auto& [k, r] : v.placed) {
            mix(k);
            num(r.x), num(r.y), num(r.w), num(r.h);
        }
        for (const auto& n : v.hitNames) mix(n);
        // The grid is passed with its length, so a zero in it does not end the text early.
        mix(std::string_view(reinterpret_cast<const char*>(v.hitGrid.data()), v.hitGrid.size()));
    }
    // 16 digits and the closing null. The zero padding keeps the length fixed, and without spaces
    // generate can read it back as one word.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The generator's own program file, fingerprinted: the same program draws the same tree (what the
// rooms show when they open is its code too), so while it is unchanged the tree needs no probe.
// Empty when the program cannot read itself.
static std::string programFingerprint() {
    // This path exists on Linux; where it cannot be opened, the result is empty and generate goes
    // by the tables alone.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    if (!in) return {};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {};
    // Room for 16 hex digits, a dash, up to 20 digits of a 64-bit size and the closing null: 38
    // characters at most.
    char out[40];
    std::snprintf(out, sizeof out, "%016llx-%zu", static_cast<unsigned long long>(mg::hashSeed(bytes)), bytes.size());
    return out;
}

// Two checks come before any drawing, the cheap one first; force passes over both. They compare
// only the stamp and do not look at the media files.
Result generate(const Options& o) {
    // The stamp: the tables' fingerprint, then the fingerprint of the program that made the tree.
    const fs::path stamp = o.out / ".generated";
    std::string old, oldProgram;
    // With no stamp both strings stay empty, which neither check accepts as a match.
    if (std::ifstream in(stamp); in) in >> old >> oldProgram;
    const std::string program = programFingerprint();
    Result same;
    same.upToDate = true;
    // An unknown program must not count as unchanged: two empty fingerprints would compare equal,
    // hence the test for empty.
    if (!o.force && !old.empty() && !program.empty() && program == oldProgram) return same;
    const auto starts = probeRoomStarts();
    const std::string fp = fingerprint(starts);
    const std::string stampText = fp + "\n" + program + "\n";
    if (!o.force && old == fp) {
        // Same tables, different program: the tree stays, but the stamp takes the new program's
        // fingerprint so that the next run can stop at the first check, without a probe.
        if (program != oldProgram) mg::writeFileAtomic(stamp, std::string_view(stampText));
        return same;
    }
    mg::ParallelJobs jobs(o.threads);
    Work w{jobs, {}, {}, {}};
    soundJobs(o, w);
    // Each plan is laid out first (labels and all), then its files are drawn from that layout.
    const auto art = composeAll(starts);
    for (const MediaPlan* p : PlanRegistry::all()) planJobs(o, *p, art.at(p->name), w);
    // wait comes before the result is read and before art goes out of scope, as queued jobs still
    // draw through pointers into it.
    for (const auto& f : jobs.wait()) w.result.failures.push_back(f.name + ": " + f.reason);
    // After a failure the old stamp stays as it was, so an unforced run that failed is still found
    // out of date next time.
    if (w.result.failures.empty()) mg::writeFileAtomic(stamp, std::string_view(stampText));
    return w.result;
}

}  // namespace vellorin::media
