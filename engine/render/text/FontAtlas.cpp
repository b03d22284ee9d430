/*
 * Bakes code points into the atlas and serves them afterwards. Bake renders the distance fields,
 * on several threads for a large set, and hands each to Place, which finds room, copies the texels
 * and records the glyph. lookup_ maps a code point to an index in glyphs_, and code points without
 * a glyph of their own share the entry that replacement_ names. A starting atlas can instead come
 * from a cache blob, whose layout Saved and Restore must agree on. New texels widen dirtyRect_,
 * and growth also bumps generation_.
 */
#include "engine/render/text/FontAtlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "engine/cache/ByteCodec.h"
#include "engine/cache/ContentHash.h"

#include "engine/render/text/Utf8.h"

namespace engine {

namespace {

// Printable ASCII, Latin-1 Supplement and Latin Extended-A: the Latin texts of the game's UI.
std::vector<char32_t> StartingCodepoints() {
  // The two ranges give 95 + 224 = 319 code points and leave out the control characters 0x7F to
  // 0x9F. CacheKey hashes this list, so editing it makes saved atlases miss.
  std::vector<char32_t> codepoints;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codepoints.push_back(c);
  for (char32_t c = 0xA0; c <= 0x17F; ++c) codepoints.push_back(c);
  return codepoints;
}

// Bumped whenever what Saved() writes changes meaning.
constexpr std::uint32_t kSavedFormat = 1;

// Below this many glyphs a bake stays on the calling thread: starting workers would cost more.
constexpr std::size_t kGlyphsPerWorker = 32;
constexpr unsigned kMaxBakeWorkers = 4;

// Renders every glyph's distance field; a large batch (the starting set) is spread over a few
// workers, each taking the next glyph left. The font is only read, so they share it.
void RenderAll(const FontFile& font, const SdfSettings& sdf, std::span<SdfBitmap> bitmaps,
               std::span<const int> glyphs) {
  // The counter hands each index to one worker, which alone writes that bitmap, so no lock is
  // needed. The threads are declared after the counter and the lambda, so they join before what
  // they refer to goes away.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < bitmaps.size(); i = next++) bitmaps[i] = font.RenderSdf(glyphs[i], sdf);
  };
  // The calling thread counts as a worker: 319 glyphs ask for 319 / 32 = 9 and are cut to at most
  // 4, while a single glyph asks for 0 and is raised to 1, which starts no thread. The lower bound
  // also covers hardware_concurrency() returning 0.
  const auto wanted = static_cast<unsigned>(bitmaps.size() / kGlyphsPerWorker);
  const unsigned workers = std::clamp(std::min(std::thread::hardware_concurrency(), wanted), 1u, kMaxBakeWorkers);
  std::vector<std::jthread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
}

}  // namespace

FontAtlas::FontAtlas(FontFile font, const SdfSettings& sdf, int width, int height, int maxHeight, Unbaked)
    : font_(std::move(font)),
      sdf_(sdf),
      width_(width),
      height_(height),
      maxHeight_(std::max(height, maxHeight)),
      packer_(width, height),
      pixels_(static_cast<std::size_t>(width) * height, 0),
      dirtyRect_{0, 0, width, height} {}

FontAtlas::FontAtlas(FontFile font, const SdfSettings& sdf, int width, int height, int maxHeight)
    : FontAtlas(std::move(font), sdf, width, height, maxHeight, Unbaked{}) {
  // Baked alone and first, because the next Bake points code points the font lacks at
  // replacement_.
  Bake({kReplacementCharacter});
  if (!Contains(kReplacementCharacter)) throw FontError("font " + font_.path().string() + ": atlas too small");
  replacement_ = lookup_.at(kReplacementCharacter);
  Bake(StartingCodepoints());
}

FontAtlas FontAtlas::LoadOrBake(FontFile font, const BlobCache& cache, std::string_view name, const SdfSettings& sdf,
                                int width, int height, int maxHeight) {
  FontAtlas atlas(std::move(font), sdf, width, height, maxHeight, Unbaked{});
  const std::uint64_t key = atlas.CacheKey();
  if (const auto saved = cache.Load(name, key); saved && atlas.Restore(*saved)) return atlas;
  // Starts from a new atlas, since a failed Restore may already have overwritten packer_.
  FontAtlas baked(std::move(atlas.font_), sdf, width, height, maxHeight);
  cache.Store(name, key, baked.Saved());
  return baked;
}

// Everything the starting atlas is made from.
std::uint64_t FontAtlas::CacheKey() const {
  ContentHash key;
  key.Add(kSavedFormat).Add(font_.bytes());
  key.Add(sdf_.pixelsPerEm).Add(sdf_.padding).Add(sdf_.onEdge).Add(sdf_.distanceScale);
  key.Add(width_).Add(height_).Add(maxHeight_);
  for (const char32_t codepoint : StartingCodepoints()) key.Add(static_cast<std::uint32_t>(codepoint));
  return key.value();
}

// Restore reads these fields in the same order. The height travels with the packer, and kerning_
// is left out because it refills on demand.
std::vector<std::uint8_t> FontAtlas::Saved() const {
  ByteWriter out;
  out.Put(generation_);
  out.Put(replacement_);
  packer_.WriteTo(out);
  out.Put(static_cast<std::uint32_t>(glyphs_.size()));
  for (const AtlasGlyph& glyph : glyphs_) out.Put(glyph);
  out.Put(static_cast<std::uint32_t>(lookup_.size()));
  for (const auto& [codepoint, glyph] : lookup_) {
    out.Put(codepoint);
    out.Put(glyph);
  }
  out.PutBytes(pixels_);
  return std::move(out.bytes());
}

// Checks what it reads against the atlas's own size, so a copy that slipped past the cache's
// hash still cannot place texels or glyph indices out of range.
bool FontAtlas::Restore(std::span<const std::uint8_t> saved) {
  ByteReader in(saved);
  const auto generation = in.Get<std::uint32_t>();
  const auto replacement = in.Get<std::uint32_t>();
  if (!packer_.ReadFrom(in) || packer_.height() > maxHeight_) return false;
  const int height = packer_.height();
  const auto glyphCount = in.Get<std::uint32_t>();
  // Counts are checked against the bytes there are before anything that large is allocated.
  if (!in.ok() || replacement >= glyphCount || glyphCount > saved.size() / sizeof(AtlasGlyph)) return false;
  std::vector<AtlasGlyph> glyphs(glyphCount);
  for (AtlasGlyph& glyph : glyphs) {
    glyph = in.Get<AtlasGlyph>();
    const AtlasRect& t = glyph.texels;
    if (!t.empty() && (t.x < 0 || t.y < 0 || t.x + t.width > width_ || t.y + t.height > height)) return false;
  }
  const auto lookupCount = in.Get<std::uint32_t>();
  std::unordered_map<char32_t, std::uint32_t> lookup;
  for (std::uint32_t i = 0; i < lookupCount && in.ok(); ++i) {
    const auto codepoint = in.Get<char32_t>();
    const auto glyph = in.Get<std::uint32_t>();
    if (glyph >= glyphCount) return false;
    lookup.emplace(codepoint, glyph);
  }
  const std::span<const std::uint8_t> pixels = in.Take(static_cast<std::size_t>(width_) * height);
  if (!in.ok() || !in.atEnd()) return false;
  // The members other than packer_ are replaced only once the whole blob has been read and
  // checked.
  generation_ = generation;
  replacement_ = replacement;
  height_ = height;
  glyphs_ = std::move(glyphs);
  lookup_ = std::move(lookup);
  pixels_.assign(pixels.begin(), pixels.end());
  dirtyRect_ = {0, 0, width_, height_};
  return true;
}

// Returns a copy, because a later Bake can reallocate glyphs_. The second lookup succeeds because
// Bake adds an entry whether the glyph was placed or replaced.
AtlasGlyph FontAtlas::Glyph(char32_t codepoint) {
  if (const auto found = lookup_.find(codepoint); found != lookup_.end()) return glyphs_[found->second];
  Bake({codepoint});
  return glyphs_[lookup_.at(codepoint)];
}

float FontAtlas::Kerning(const AtlasGlyph& left, const AtlasGlyph& right) {
  // Left index in the high half, right in the low: 3 then 5 gives 0x0000000300000005, distinct
  // from 5 then 3. The cast to 32 bits keeps a negative right index from spilling into the left
  // half.
  const std::uint64_t pair =
      (std::uint64_t{static_cast<std::uint32_t>(left.index)} << 32) | static_cast<std::uint32_t>(right.index);
  if (const auto found = kerning_.find(pair); found != kerning_.end()) return found->second;
  return kerning_.emplace(pair, font_.Kerning(left.index, right.index)).first->second;
}

// Renders every new glyph first and places them tallest first, which packs shelves tightly.
void FontAtlas::Bake(const std::vector<char32_t>& codepoints) {
  std::vector<Pending> pending;
  std::vector<int> indices;
  for (const char32_t codepoint : codepoints) {
    if (Contains(codepoint)) continue;
    const int index = font_.GlyphIndex(codepoint);
    // Index 0 means the font has no glyph, so the code point shares the replacement entry and
    // takes no texels. U+FFFD itself goes on and may be baked from glyph 0.
    if (index == 0 && codepoint != kReplacementCharacter) {
      lookup_.emplace(codepoint, replacement_);
      continue;
    }
    pending.push_back({codepoint, index, {}});
    indices.push_back(index);
  }
  std::vector<SdfBitmap> bitmaps(pending.size());
  RenderAll(font_, sdf_, bitmaps, indices);
  for (std::size_t i = 0; i < pending.size(); ++i) pending[i].bitmap = std::move(bitmaps[i]);
  // Stable, so glyphs of equal height keep their input order and the layout does not depend on
  // which worker finished first.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) { return a.bitmap.height > b.bitmap.height; });
  for (const Pending& glyph : pending) {
    if (!Place(glyph)) lookup_.emplace(glyph.codepoint, replacement_);
  }
}

bool FontAtlas::Place(const Pending& pending) {
  const SdfBitmap& bitmap = pending.bitmap;
  AtlasRect texels;
  // Glyphs without ink skip the packer but still get an entry, since their advance is needed.
  if (!bitmap.pixels.empty()) {
    auto spot = packer_.Insert(bitmap.width, bitmap.height);
    while (!spot && GrowHeight()) spot = packer_.Insert(bitmap.width, bitmap.height);
    if (!spot) return false;
    texels = *spot;
    Blit(bitmap, texels);
  }
  const float perEm = 1.0f / sdf_.pixelsPerEm;
  lookup_.emplace(pending.codepoint, static_cast<std::uint32_t>(glyphs_.size()));
  // The top is negated to turn y down into y up: at 48 pixels per em, a top of -36 becomes an
  // offset of 0.75 em.
  glyphs_.push_back({pending.codepoint, pending.index, font_.Advance(pending.index),
                     platform::Vec2(bitmap.left, -bitmap.top) * perEm,
                     platform::Vec2(bitmap.width, bitmap.height) * perEm, texels});
  return true;
}

// Rows are appended, so every placement keeps its texels; only normalised v changes.
bool FontAtlas::GrowHeight() {
  if (height_ >= maxHeight_) return false;
  // From 1024 with a limit of 4096 this gives 2048, then 4096; the minimum keeps the last step
  // within a limit that doubling would overshoot.
  height_ = std::min(height_ * 2, maxHeight_);
  pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);
  packer_.Grow(height_);
  ++generation_;
  dirtyRect_ = {0, 0, width_, height_};
  return true;
}

void FontAtlas::Blit(const SdfBitmap& bitmap, const AtlasRect& at) {
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(&pixels_[static_cast<std::size_t>(at.y + row) * width_ + at.x],
                &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width], static_cast<std::size_t>(bitmap.width));
  }
  dirtyRect_ = dirtyRect_.United(at);
}

}  // namespace engine
