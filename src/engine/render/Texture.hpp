#pragma once
// Textures: a GPU (or software) image, and sub-regions of it as handed out by atlases.
// Textures are shared: an image keeps its texture alive even after the asset manager forgot it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/render/AlphaTiles.hpp"

struct SDL_Texture;

namespace vel {

// The pixels: one renderer texture. Destroyed when the last Texture referring to it goes.
class TextureSource {
public:
    TextureSource(SDL_Texture* tex, int w, int h, bool placeholder = false);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    SDL_Texture* sdl() const { return tex_; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool placeholder() const { return placeholder_; }
    // Every pixel is fully opaque (a JPEG, or a snapshot of an opaque scene): drawn at full alpha it
    // hides whatever lies beneath, which the display tree uses to skip drawing that.
    bool opaque() const { return opaque_; }
    void setOpaque(bool o) { opaque_ = o; }
    // Where a picture with see-through pixels is clear, opaque or in between (nullptr: unknown, or
    // nowhere clear or opaque): the software renderer draws it in parts by them.
    const std::shared_ptr<const AlphaTiles>& alphaTiles() const { return tiles_; }
    void setAlphaTiles(std::shared_ptr<const AlphaTiles> t) { tiles_ = std::move(t); }

    // For telling pictures apart when the stage looks for changes: an id no other source ever has
    // (an address may be reused), and a count of the times its pixels changed (a render target
    // drawn into).
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    void changed() { ++version_; }

private:
    SDL_Texture* tex_;
    int w_, h_;
    bool placeholder_;
    bool opaque_ = false;
    std::shared_ptr<const AlphaTiles> tiles_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
};

class Texture {
public:
    // The whole source.
    explicit Texture(std::shared_ptr<TextureSource> src);
    // A region of `src` (in source pixels); `frame`, when given, is the untrimmed frame the region sits
    // in (x, y are the negative offsets of the atlas format).
    // `scale` is pixels per point (render targets drawn at a content scale).
    Texture(std::shared_ptr<TextureSource> src, Rect region, Rect frame = {}, float scale = 1);

    float width() const { return (frame_.empty() ? region_.w : frame_.w) / scale_; }
    float height() const { return (frame_.empty() ? region_.h : frame_.h) / scale_; }
    float scale() const { return scale_; }
    const Rect& region() const { return region_; }
    const Rect& frame() const { return frame_; }
    const std::shared_ptr<TextureSource>& source() const { return src_; }
    bool placeholder() const { return src_ && src_->placeholder(); }

    // The key the asset manager hands it out by ("" for textures made otherwise); for diagnostics.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Builds a region of this texture (coordinates relative to this texture's region).
    std::shared_ptr<Texture> sub(Rect r, Rect frame = {}) const;

private:
    std::shared_ptr<TextureSource> src_;
    Rect region_;
    Rect frame_;
    float scale_ = 1;
    std::string name_;
};

using TexturePtr = std::shared_ptr<Texture>;

// Freeing a large texture costs time too: while deferral is on (the engine turns it on), a texture
// whose last user goes is destroyed later, by releaseRetiredTextures, so that a room that goes with
// all its pictures does not weigh on the frame it goes in. Main thread only.
void deferTextureRelease(bool on);
// Destroys retired textures, oldest first, until about `bytes` of pixels are freed (at least one;
// 0: all of them). A renderer calls it with 0 before it goes.
void releaseRetiredTextures(std::size_t bytes = 0);
// How many wait to be destroyed (for tests and diagnostics).
std::size_t retiredTextureCount();

}  // namespace vel
