/*
 * Turns queued file paths into textures, atlases, sounds and XML documents kept in maps under the
 * file's stem. Paths go from the queue into a batch and a shared work list, from there to the
 * workers that read and decode, and back to step() on the frame clock, which uploads and stores
 * them in queue order. Atlases wait apart until their picture is in, and progress callbacks come
 * last in a step, so they find finished assets. The maps and lists are touched without locks,
 * since the worker jobs get copies of what they need and hand their result back through a future.
 */
#include "engine/assets/AssetManager.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

#include "engine/anim/Scheduler.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/assets/MediaFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/WorkerPool.hpp"
#include "engine/render/ImageDecoder.hpp"
#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <chrono>

namespace vel {

AssetManager::AssetManager(AssetContext ctx, std::string label) : ctx_(std::move(ctx)), label_(std::move(label)) {
    if (ctx_.scheduler) {
        // The clock is a child scheduler owned by this manager, so the callback holding `this`
        // belongs to an object that goes with it. Without a scheduler in the context nothing
        // drives the loader, and step() has to be called by hand.
        clock_ = std::make_unique<Scheduler>(*ctx_.scheduler);
        clock_->everyFrame([this](double) { step(); });
    }
    // A negative count is taken as 0, which means no limit.
    if (ctx_.policy.filesPerFrame < 0) ctx_.policy.filesPerFrame = 0;
}

// Names gathered since the last step would otherwise go unlogged, as no later step will flush
// them.
AssetManager::~AssetManager() { missingNow_.flush(); }

// Maps "./media/ui/a.png" and "media/ui/a.png" to ui/a.png under the media folder; "data/x.xml"
// lands beside that folder, under its parent.
std::filesystem::path AssetManager::resolve(const std::string& path) const {
    std::string p = path;
    if (p.starts_with("./")) p = p.substr(2);
    if (p.starts_with("media/")) return ctx_.mediaDir / p.substr(6);
    return ctx_.mediaDir.parent_path() / p;
}

void AssetManager::enqueue(const std::string& path) {
    // A path queued twice before a loadQueue() counts once in the batch.
    if (std::find(queue_.begin(), queue_.end(), path) != queue_.end()) return;
    queue_.push_back(path);
}

void AssetManager::loadQueue(Progress onProgress, std::weak_ptr<void> guard) {
    auto batch = std::make_shared<Batch>();
    batch->onProgress = std::move(onProgress);
    batch->guard = guard;
    // An empty weak pointer means "no owner to watch"; an expired one means the owner is gone.
    const std::weak_ptr<void> none;
    // Two weak pointers are equivalent here when neither orders before the other. An expired guard
    // still has its control block and so differs from an empty one, which expired() alone could
    // not tell.
    batch->guarded = guard.owner_before(none) || none.owner_before(guard);
    // The queue is emptied before the loop, so paths enqueued from now on belong to the next
    // batch.
    for (const auto& path : std::exchange(queue_, {})) {
        // Items already finished do not match, so asking again for a loaded file reads it afresh
        // and replaces what is under its key.
        auto it = std::find_if(work_.begin(), work_.end(),
                               [&](const std::shared_ptr<Item>& i) { return !i->done && i->path == path; });
        if (it != work_.end()) {
            batch->items.push_back(*it);  // already on its way for an earlier batch: wait for it
            continue;
        }
        auto item = std::make_shared<Item>();
        item->path = path;
        work_.push_back(item);
        batch->items.push_back(std::move(item));
    }
    if (batch->items.empty()) {
        // Runs inside loadQueue() itself, before it returns; the batch is never listed, so it does
        // not make loading() true.
        if (batch->onProgress && (!batch->guarded || !batch->guard.expired())) batch->onProgress(1.0);
        return;
    }
    batches_.push_back(std::move(batch));
}

// Filled completely by prepare() and then handed over through the future, so the two threads never
// work on it at once.
struct AssetManager::Prepared {
    MediaRead file;
    std::shared_ptr<SDL_Surface> picture;  // decoded, for picture files
    bool opaque = false;                   // every pixel of `picture` is (Renderer::everyPixelOpaque)
    std::shared_ptr<const AlphaTiles> tiles;  // where it is clear, opaque or in between, when asked for
    std::string problem;                   // why the file is broken ("" when it is not)
};

// An empty list makes prepare() leave the picture in the format it was decoded in.
std::vector<std::uint32_t> AssetManager::textureFormats() const {
    return ctx_.renderer ? ctx_.renderer->textureFormats() : std::vector<std::uint32_t>{};
}

bool AssetManager::wantsTiles() const { return ctx_.renderer && ctx_.renderer->software(); }

// Static because it runs on a worker thread, where the manager may already be gone: all it needs
// comes in as arguments. Failures are reported in `problem` and logged later by loadItem().
std::shared_ptr<AssetManager::Prepared> AssetManager::prepare(const std::filesystem::path& file,
                                                              const std::vector<std::uint32_t>& formats, bool tiles) {
    auto p = std::make_shared<Prepared>();
    const MediaKind kind = mediaKindOf(file);
    p->file = readMediaFile(file, mediaSizeLimit(kind));
    p->problem = p->file.problem;
    if (p->file.status == MediaRead::Status::Read && kind == MediaKind::Picture) {
        DecodedPicture d = decodePicture(p->file.bytes);
        p->picture = std::move(d.surface);
        p->problem = std::move(d.problem);
        // Frees the encoded file once it is decoded, so waiting pictures do not hold both forms.
        // XML and sound keep their bytes, as loadItem() still parses them.
        p->file.bytes = {};
        // The conversion the upload would make on the main thread is made here.
        if (p->picture && !formats.empty()) {
            const Uint32 want = Renderer::textureFormatFor(formats, p->picture->format->format);
            // If the conversion fails the picture stays as decoded, and the upload has to deal
            // with its format.
            if (want != p->picture->format->format)
                if (SDL_Surface* c = SDL_ConvertSurfaceFormat(p->picture.get(), want, 0))
                    p->picture = std::shared_ptr<SDL_Surface>(c, SDL_FreeSurface);
        }
        // Read here, off the main thread: a picture that hides what lies beneath it is copied, not
        // blended, and covers what it hides from being drawn at all.
        p->opaque = Renderer::everyPixelOpaque(p->picture.get());
        // An opaque picture has nothing for the tiles to tell apart, so they are left out.
        if (tiles && !p->opaque) p->tiles = AlphaTiles::of(p->picture.get());
    }
    return p;
}

void AssetManager::startAhead() {
    if (!ctx_.workers) return;
    // Enough to keep every worker busy while the queue waits for a slow file (files are taken in
    // queue order), without decoding a long queue into memory all at once.
    const int ahead = 8 * ctx_.workers->size();
    // Counts unfinished items from the front, including those sent earlier, so the window slides
    // and does not grow. With 4 workers it covers the first 32 unfinished items, and each file
    // taken in opens one more place.
    int started = 0;
    for (auto& it : work_) {
        if (started >= ahead) break;
        if (it->done) continue;
        ++started;
        if (it->started) continue;
        it->started = true;
        // The path, formats and tile wish are worked out here on the main thread and captured by
        // value; capturing `this` would tie the job to the manager's lifetime.
        it->job = ctx_.workers->submit([file = resolve(it->path), formats = textureFormats(), tiles = wantsTiles()] {
            return prepare(file, formats, tiles);
        });
    }
}

std::shared_ptr<AssetManager::Prepared> AssetManager::takePrepared(Item& item, bool wait) {
    if (!item.started) return prepare(resolve(item.path), textureFormats(), wantsTiles());
    // A wait of zero seconds merely polls the future.
    if (!wait && item.job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    try {
        // get() empties the future, so it may succeed once per item; step() keeps the result in
        // `prepared` and does not ask again.
        return item.job.get();
    } catch (const std::future_error&) {
        return prepare(resolve(item.path), textureFormats(), wantsTiles());  // the workers went first: read it here
    }
}

void AssetManager::step() {
    // The flag stays set through the progress callbacks, so a callback that calls step() gets an
    // immediate return instead of a nested pass over the same lists.
    if (stepping_) return;
    stepping_ = true;
    missingNow_.flush();
    const auto t0 = std::chrono::steady_clock::now();
    const LoadPolicy& policy = ctx_.policy;
    int taken = 0, slices = 0;
    startAhead();
    while (!work_.empty()) {
        auto item = work_.front();
        if (item->done) {
            work_.pop_front();
            continue;
        }
        if (policy.filesPerFrame > 0 && taken >= policy.filesPerFrame) break;
        // The budget is checked only after some work was done, so even a tiny one lets a file or a
        // band through each frame and loading cannot stall on it.
        if (policy.budgetMs > 0 && (taken > 0 || slices > 0) &&
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() >= policy.budgetMs)
            break;
        // A large picture spread over frames already has its data here from an earlier frame.
        if (!item->prepared) {
            item->prepared = takePrepared(*item, policy.waitForNext);
            if (!item->prepared) break;  // still decoding: a later frame takes it
        }
        // The item stays at the front while its bands go up, which keeps the queue order; a band
        // counts against the time budget but not as a file.
        if (uploadSlice(*item)) {
            ++slices;
            continue;
        }
        work_.pop_front();
        const std::shared_ptr<Prepared> prepared = std::move(item->prepared);
        loadItem(*item, *prepared);
        item->partial.reset();
        // Set whatever loadItem() came to, so a missing or broken file still lets its batch
        // complete.
        item->done = true;
        ++taken;
        startAhead();
    }
    // Comes before report(), so that a progress callback finds atlases whose picture arrived in
    // this step.
    resolveAtlases(nullptr);
    // After false the manager no longer exists, and writing the flag would touch freed memory.
    if (report()) stepping_ = false;
}

bool AssetManager::report() {
    // Callbacks may queue and load more: work on a snapshot and keep later batches for later. A
    // callback may also destroy this manager (its owner leaves): then nothing more is touched.
    const std::weak_ptr<char> alive = life_;
    // The copy also holds the batches, so erasing one from the member list below does not end it
    // while its callback runs.
    auto current = batches_;
    for (auto& b : current) {
        const std::size_t done =
            static_cast<std::size_t>(std::count_if(b->items.begin(), b->items.end(), [](auto& i) { return i->done; }));
        const bool complete = done == b->items.size();
        if (complete) {
            resolveAtlases(b.get());
            // Removed before its callback runs, so loading() is already false there if this was
            // the last batch, and the callback can start a new one.
            std::erase(batches_, b);
        } else if (done != b->reported) {
            // Remembering the count keeps frames without a newly finished file silent. A batch of
            // four reports 0.25, 0.5 and so on; zero is not reported.
            b->reported = done;
        } else {
            continue;
        }
        if (b->onProgress && (!b->guarded || !b->guard.expired())) {
            b->onProgress(complete ? 1.0 : static_cast<double>(done) / static_cast<double>(b->items.size()));
            if (alive.expired()) return false;
        }
    }
    return true;
}

// A picture of 2048 by 2048 pixels at 4 bytes each has a pitch of 8192, so a band is 524288 / 8192
// = 64 rows. It takes one call to make the texture and 32 to fill it, and the next returns false
// so that loadItem() stores it.
bool AssetManager::uploadSlice(Item& item) {
    SDL_Surface* pic = item.prepared->picture.get();
    if (ctx_.policy.budgetMs <= 0 || !pic || !ctx_.renderer) return false;
    const auto bytes = static_cast<std::size_t>(pic->pitch) * static_cast<std::size_t>(pic->h);
    if (bytes <= kSliceBytes && !item.partial) return false;
    if (!item.partial) {
        // Made empty this frame (its pixels allocated), filled in the next slices.
        item.partial = ctx_.renderer->beginTexture(pic, item.prepared->opaque);
        if (item.partial) item.partial->setAlphaTiles(item.prepared->tiles);
        item.rowsIn = 0;
        return item.partial != nullptr;  // none: the whole upload below, which says why it fails
    }
    if (item.rowsIn >= pic->h) return false;
    // At least one row goes up even if a single row exceeds the band size. The check above leaves
    // one row or more, so the clamp's bounds stay in order.
    const int rows = std::clamp(static_cast<int>(kSliceBytes / static_cast<std::size_t>(pic->pitch)), 1, pic->h - item.rowsIn);
    if (!ctx_.renderer->uploadRows(*item.partial, pic, item.rowsIn, rows)) {
        // Dropping the half-filled texture matters: loadItem() takes any partial one as complete.
        item.partial.reset();  // the whole upload below instead
        return false;
    }
    item.rowsIn += rows;
    return true;
}

void AssetManager::loadItem(Item& item, Prepared& prepared) {
    const std::filesystem::path file = resolve(item.path);
    // The folder and extension are lost here, so two pictures with the same stem share a key and
    // the later one replaces the earlier.
    const std::string key = file.stem().string();
    const MediaKind kind = mediaKindOf(file);
    const std::vector<std::uint8_t>& bytes = prepared.file.bytes;
    const bool missing = prepared.file.status == MediaRead::Status::Missing;
    const auto broken = [&](const std::string& why) { logLine("broken file " + item.path + ": " + why); };
    if (missing) logLine("missing file " + item.path);
    else if (prepared.file.status == MediaRead::Status::Refused) broken(prepared.problem);

    if (kind == MediaKind::Xml) {
        if (prepared.file.status != MediaRead::Status::Read) return;
        auto doc = std::make_shared<pugi::xml_document>();
        if (const pugi::xml_parse_result r = doc->load_buffer(bytes.data(), bytes.size()); !r) {
            broken(std::string("not well-formed XML (") + r.description() + " at byte " + std::to_string(r.offset) + ")");
            return;
        }
        // An atlas is stored twice, waiting for its picture and as plain XML for getXml(). This
        // line must copy the pointer before the next one moves it away.
        if (TextureAtlas::isAtlas(*doc)) pendingAtlases_[key] = doc;
        xmls_[key] = std::move(doc);
        return;
    }
    if (kind == MediaKind::Sound) {
        if (prepared.file.status != MediaRead::Status::Read || !ctx_.audio) return;
        if (auto s = ctx_.audio->decode(bytes, key)) sounds_[key] = std::move(s);
        return;
    }
    // Everything else is a picture, decoded by its content.
    std::shared_ptr<TextureSource> src = item.partial;  // every row already in
    if (!src && prepared.picture && ctx_.renderer) {
        src = ctx_.renderer->createTexture(prepared.picture.get(), prepared.opaque);
        if (src) src->setAlphaTiles(prepared.tiles);
    }
    if (!src) {
        // Missing and refused files had their line above, so this one speaks just for files that
        // were read but gave no texture.
        if (prepared.file.status == MediaRead::Status::Read) broken(prepared.problem.empty() ? "cannot make a texture of it" : prepared.problem);
        // The key gets an entry even on failure, null when there is no renderer, so lookups by key
        // must allow for a null texture.
        textures_[key] = ctx_.renderer ? ctx_.renderer->placeholder() : nullptr;
        if (textures_[key]) textures_[key]->setName(key);
        return;
    }
    textures_[key] = std::make_shared<Texture>(std::move(src));
    textures_[key]->setName(key);
}

// With nullptr it builds the atlases whose picture is in; with a finished batch it also settles
// those whose XML belongs to that batch, as no more of its files will come.
void AssetManager::resolveAtlases(const Batch* finished) {
    for (auto it = pendingAtlases_.begin(); it != pendingAtlases_.end();) {
        // An atlas whose picture has not come yet waits, unless its own batch is complete.
        bool final = false;
        if (finished)
            for (const auto& i : finished->items)
                if (resolve(i->path).stem().string() == it->first) final = true;
        std::string imageKey = TextureAtlas::imageKey(*it->second);
        auto tex = textures_.find(imageKey);
        // If the sheet name in the XML matches no picture, one with the atlas file's own stem is
        // tried.
        if (tex == textures_.end()) tex = textures_.find(it->first);
        // A picture that failed to load normally has the placeholder under its key and so counts
        // as found; a null entry does not.
        if (tex == textures_.end() || !tex->second) {
            if (!final) {
                ++it;
                continue;
            }
            logLine("atlas " + it->first + " has no picture " + (imageKey.empty() ? it->first : imageKey));
            if (!ctx_.renderer) {
                it = pendingAtlases_.erase(it);
                continue;
            }
            atlases_[it->first] = std::make_shared<TextureAtlas>(ctx_.renderer->placeholder(), *it->second, it->first,
                                                                 ctx_.renderer->placeholder());
        } else {
            atlases_[it->first] = std::make_shared<TextureAtlas>(tex->second, *it->second, it->first,
                                                                 ctx_.renderer ? ctx_.renderer->placeholder() : nullptr);
        }
        // erase() gives the next iterator, which is why the loop header has no increment.
        it = pendingAtlases_.erase(it);
    }
}

TexturePtr AssetManager::getTexture(const std::string& key) const {
    // Whole pictures win over atlas regions of the same name; among atlases the first in key order
    // wins.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    for (const auto& [name, atlas] : atlases_)
        if (auto t = atlas->texture(key)) return t;
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) const {
    std::vector<std::string> out;
    // The map is sorted, so the keys with this prefix lie side by side from lower_bound() on.
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    for (const auto& [name, atlas] : atlases_)
        for (auto& n : atlas->names(prefix)) out.push_back(n);
    // Order is by character, so "walk_10" comes before "walk_2"; numbered frames need leading
    // zeros to play in sequence. A name found in several places is kept once, since getTexture()
    // would give the same texture for each.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<TexturePtr> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (const auto& n : getTextureNames(prefix)) out.push_back(getTexture(n));
    return out;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& key) const {
    auto it = atlases_.find(key);
    return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<audio::Sound> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

std::shared_ptr<const pugi::xml_document> AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : it->second;
}

TexturePtr AssetManager::textureOrPlaceholder(const std::string& key) const {
    if (auto t = getTexture(key)) return t;
    // Each key is reported once in the manager's life, as neither purge() nor a removal clears
    // this list.
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        // A screen asks for its pictures together: one line for all that are missing (the next
        // frame, or when the manager goes).
        missingNow_.add("no picture", [&] { return "no picture named " + quote(key) + " in " + label_; });
    }
    if (!ctx_.renderer) return nullptr;
    auto stand = ctx_.renderer->placeholder();
    stand->setName(key);
    return stand;
}

void AssetManager::removeTexture(const std::string& key) { textures_.erase(key); }
void AssetManager::removeTextureAtlas(const std::string& key) {
    atlases_.erase(key);
    // Without this, an atlas still waiting for its picture would appear in a later step after its
    // removal.
    pendingAtlases_.erase(key);
}
void AssetManager::removeSound(const std::string& name) { sounds_.erase(name); }
void AssetManager::removeXml(const std::string& name) { xmls_.erase(name); }

// Leaves the queue, the work list and the batches alone, so files still on their way arrive after
// a purge and fill the maps again.
void AssetManager::purge() {
    textures_.clear();
    atlases_.clear();
    sounds_.clear();
    xmls_.clear();
    pendingAtlases_.clear();
}

std::vector<std::string> AssetManager::soundNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : sounds_) out.push_back(k);
    return out;
}

}  // namespace vel
