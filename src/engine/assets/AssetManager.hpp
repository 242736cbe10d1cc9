#pragma once
// Loads files from the install folder, a few per frame, and hands them out by key: a whole picture by
// its file name without folder and extension, an atlas region by its name, a sound or an XML file by
// its file name without extension.
//
// Several owners may queue files and ask for loads on the same manager while an earlier load still
// runs. Each loadQueue() call takes the files queued so far as its batch; its progress reaches 1
// (exactly once) when every file of its batch is in, at once when the batch is empty. A file queued
// again while it is still on its way is loaded once and counts for both batches. A file that is
// missing or broken prints one line, counts as loaded and leaves a visible stand-in picture.
// Only regular files are read, each up to the size limit of its kind (MediaFile.hpp); pictures go
// through the checks of ImageDecoder.hpp.
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextureAtlas.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

namespace pugi {
class xml_document;
}

namespace vel {

class Renderer;
class Scheduler;
class WorkerPool;
namespace audio {
class Device;
class Sound;
}  // namespace audio

// How a manager takes files in, frame by frame. One way of loading with two settings in use:
// the window takes in whatever is decoded, as long as a few milliseconds of the frame allow; the
// headless game takes exactly one file a frame in queue order, waiting for it if need be, so that
// frame counts are the same on every machine.
struct LoadPolicy {
    int filesPerFrame = 1;  // at most this many files a frame (0: no limit)
    double budgetMs = 0;    // no more files once the frame's loading took this long (0: no limit)
    // Wait for the next file in queue order when it is not decoded yet, instead of leaving it to a
    // later frame. At least one file is taken each frame whatever the budget, once it is ready.
    bool waitForNext = true;

    static LoadPolicy exact() { return {1, 0, true}; }
    static LoadPolicy timed(double budgetMs = 4) { return {0, budgetMs, false}; }
};

struct AssetContext {
    Renderer* renderer = nullptr;
    audio::Device* audio = nullptr;
    std::filesystem::path mediaDir;  // "./media/..." paths resolve here
    Scheduler* scheduler = nullptr;  // the frame clock the loader runs on (never purged by screens)
    LoadPolicy policy;
    // Files are read and decoded there, so that a frame pays only for the upload; none: in the frame
    // that takes them.
    WorkerPool* workers = nullptr;
};

class AssetManager {
public:
    using Progress = std::function<void(double)>;

    AssetManager(AssetContext ctx, std::string label);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    void enqueue(const std::string& path);
    std::size_t queued() const { return queue_.size(); }
    // Loads what is queued now. `guard`, when given, drops the callback once its owner is gone.
    void loadQueue(Progress onProgress, std::weak_ptr<void> guard = {});
    bool loading() const { return !batches_.empty(); }

    TexturePtr getTexture(const std::string& key) const;
    // Every region or picture whose key starts with `prefix`, in name order (frame clips).
    std::vector<TexturePtr> getTextures(const std::string& prefix) const;
    std::vector<std::string> getTextureNames(const std::string& prefix) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& key) const;
    std::shared_ptr<audio::Sound> getSound(const std::string& name) const;
    std::shared_ptr<const pugi::xml_document> getXml(const std::string& name) const;
    // A texture that is always there: the real one, or the stand-in with one line naming the key
    // (the keys missing in one frame share one line, logged at the next step).
    TexturePtr textureOrPlaceholder(const std::string& key) const;

    // Removing a key that is not loaded does nothing. Pictures already handed out stay valid.
    void removeTexture(const std::string& key);
    void removeTextureAtlas(const std::string& key);
    void removeSound(const std::string& name);
    void removeXml(const std::string& name);
    void purge();

    std::size_t textureCount() const { return textures_.size(); }
    std::size_t atlasCount() const { return atlases_.size(); }
    std::size_t soundCount() const { return sounds_.size(); }
    std::vector<std::string> soundNames() const;
    const std::string& label() const { return label_; }
    const AssetContext& context() const { return ctx_; }
    std::filesystem::path resolve(const std::string& path) const;

    // Makes the loader do its per-frame work now (the frame clock calls it; tests may too).
    void step();

private:
    struct Prepared;  // a file read (and a picture decoded), ready for the main thread
    struct Item {
        std::string path;
        bool done = false;
        bool started = false;
        std::future<std::shared_ptr<Prepared>> job;  // on the workers (none without them)
        // A large picture taken in over several frames: the file, its texture and the rows in.
        std::shared_ptr<Prepared> prepared;
        std::shared_ptr<TextureSource> partial;
        int rowsIn = 0;
    };
    struct Batch {
        std::vector<std::shared_ptr<Item>> items;
        Progress onProgress;
        std::weak_ptr<void> guard;
        bool guarded = false;
        std::size_t reported = 0;
    };
    // Reads and decodes `file`; a picture comes in the format a renderer taking `formats` makes its
    // texture in (none: as decoded), so that the upload is a plain copy.
    // `tiles`: the picture's alpha tiles are read too (for the software renderer, which draws by them).
    static std::shared_ptr<Prepared> prepare(const std::filesystem::path& file, const std::vector<std::uint32_t>& formats,
                                             bool tiles);
    bool wantsTiles() const;
    std::vector<std::uint32_t> textureFormats() const;
    // Sends the next files of the queue to the workers, a few ahead of the one the queue waits for.
    void startAhead();
    // The file read and decoded: from the workers (waiting for them when `wait`), or here and now
    // without workers. nullptr when it is not ready and `wait` is false.
    std::shared_ptr<Prepared> takePrepared(Item& item, bool wait);
    // With a time budget, a picture larger than kSliceBytes goes up in bands of about that size,
    // as many a frame as the budget allows; true while rows are left.
    bool uploadSlice(Item& item);
    void loadItem(Item& item, Prepared& prepared);
    void resolveAtlases(const Batch* finished);
    // Runs the progress callbacks; false when one of them destroyed this manager.
    bool report();

    static constexpr std::size_t kSliceBytes = 512 * 1024;

    AssetContext ctx_;
    std::string label_;
    std::vector<std::string> queue_;
    std::deque<std::shared_ptr<Item>> work_;
    std::deque<std::shared_ptr<Batch>> batches_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> atlases_;
    std::map<std::string, std::shared_ptr<audio::Sound>, std::less<>> sounds_;
    std::map<std::string, std::shared_ptr<const pugi::xml_document>, std::less<>> xmls_;
    std::map<std::string, std::shared_ptr<const pugi::xml_document>> pendingAtlases_;  // xml key -> xml
    std::unique_ptr<Scheduler> clock_;
    bool stepping_ = false;
    mutable std::vector<std::string> warned_;
    mutable LogFold missingNow_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);  // expires when the manager goes
};

}  // namespace vel
