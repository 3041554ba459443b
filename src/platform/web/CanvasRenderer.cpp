#include "platform/web/CanvasRenderer.h"

#include <cmath>
#include <cstdio>

#include <emscripten.h>

#include "platform/Log.h"
#include "platform/SpriteSizeBucket.h"
#include "platform/TextHash.h"

namespace orb {

namespace {

// Sprites are rasterised at the size CanvasRenderer::RasterSize picks and the raster is scaled to the box: sharp
// at any size without one raster per size. A tint other than white is made once per raster size and colour from
// the untinted raster. The SVG text goes to the image as a data URL: a blob URL's round trip through the browser
// made the first battle frame's sprites arrive ~50 ms later. A played page has the page's raster store
// (web/raster-store.js): a raster kept from an earlier visit is decoded from its PNG instead of parsing the SVG,
// so the SVG image is only made when a raster is missing; a scripted page decodes every SVG at once.

// The page's sprites by name, how many are still decoding, those the browser could not decode, the store key of the size each sprite was last drawn at
// until a frame was complete (one raster a sprite is enough for the next visit's first frame: any size stands in
// for the others), and the two ways a sprite gets its pixels.
EM_JS(void, orb_canvas_install, (), {
  Module.orbSprites = new Map();
  Module.orbSpritesPending = 0;
  Module.orbUndecoded = [];
  Module.orbFrameRasters = new Map();
  Module.orbDecodeSvg = function(sprite) {
    const image = new Image();
    sprite.image = image;
    Module.orbSpritesPending++;
    image.onload = function() {
      sprite.ready = true;
      Module.orbDirty = true;
      Module.orbSpritesPending--;
    };
    image.onerror = function() {
      console.error("sprite " + sprite.name + " could not be decoded");
      Module.orbUndecoded.push(sprite.name);
      sprite.failed = true;
      Module.orbSpritesPending--;
    };
    image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(sprite.svg);
    sprite.svg = null;
  };
  // The sprite's untinted raster at bw × bh: made before, kept by the store from an earlier visit, or rasterised
  // from the decoded SVG now. While that raster is on its way a raster of the sprite at another size stands in;
  // without one the sprite is missing from the frame, which is then not complete.
  Module.orbBaseRaster = function(sprite, bw, bh) {
    const size = bw + "x" + bh;
    const made = sprite.rasters.get(size);
    const store = Module.orbRasterStore;
    const key = store && (!made || !Module.orbFrameComplete) ? store.key(sprite.name, sprite.hash, bw, bh) : null;
    if (key && !Module.orbFrameComplete) Module.orbFrameRasters.set(sprite.name, key);
    if (made) return made;
    let raster = store && store.bitmap(key);
    if (!raster && sprite.ready) {
      raster = document.createElement("canvas");
      raster.width = bw;
      raster.height = bh;
      raster.getContext("2d").drawImage(sprite.image, 0, 0, bw, bh);
      store && store.save(key, raster);
    }
    if (raster) {
      sprite.rasters.set(size, raster);
      sprite.sizes.push(size);
      return raster;
    }
    // Until the first frame is whole, a kept raster at another size is worth waiting for: parsing the SVG would
    // hold the page's thread, and the exact size follows from the SVG once the frame is on screen.
    let wanted = store && store.has(key) ? key : null;
    if (store && !wanted && !Module.orbFrameComplete) wanted = store.otherSize(sprite.name, sprite.hash);
    if (wanted) {
      if (!sprite.waiting.has(wanted)) {
        sprite.waiting.add(wanted);
        Module.orbSpritesPending++;
        store.load(wanted, function() {
          Module.orbSpritesPending--;
          Module.orbDirty = true;
          const kept = store.bitmap(wanted);
          const keptSize = wanted.slice(wanted.lastIndexOf("/") + 1);
          if (kept && !sprite.rasters.has(keptSize)) {
            sprite.rasters.set(keptSize, kept);
            sprite.sizes.push(keptSize);
          }
        });
      }
    } else if (!sprite.image) {
      Module.orbDecodeSvg(sprite);
    }
    if (sprite.sizes.length) return sprite.rasters.get(sprite.sizes[sprite.sizes.length - 1]);
    // A sprite the browser cannot decode is drawn as nothing rather than holding every frame back.
    if (!sprite.failed) Module.orbFrameMissing = true;
    return null;
  };
});

EM_JS(void, orb_canvas_define_sprite, (const char* name, const char* svg, const char* hash), {
  const sprite = {name : UTF8ToString(name), hash : UTF8ToString(hash), svg : UTF8ToString(svg), image : null,
                  ready : false, failed : false, rasters : new Map(), sizes : [], waiting : new Set()};
  Module.orbSprites.set(sprite.name, sprite);
  if (!Module.orbRasterStore) Module.orbDecodeSvg(sprite);
});

EM_JS(void, orb_canvas_begin, (float r, float g, float b), {
  const canvas = Module.canvas;
  const ctx = canvas.getContext("2d");
  Module.orbCtx = ctx;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = 1;
  ctx.globalCompositeOperation = "source-over";
  ctx.fillStyle = "rgb(" + r * 255 + "," + g * 255 + "," + b * 255 + ")";
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  Module.orbFrameMissing = false;
});

EM_JS(void, orb_canvas_sprite, (const char* name, float x, float y, float w, float h, int bw, int bh, float degrees,
                                 float r, float g, float b, float a), {
  const sprite = Module.orbSprites && Module.orbSprites.get(UTF8ToString(name));
  if (!sprite) return;
  const base = Module.orbBaseRaster(sprite, bw, bh);
  if (!base) return;
  let raster = base;
  if (r < 1 || g < 1 || b < 1) {
    const key = bw + "x" + bh + ":" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255);
    raster = sprite.rasters.get(key);
    if (!raster) {
      raster = document.createElement("canvas");
      raster.width = bw;
      raster.height = bh;
      const rc = raster.getContext("2d");
      rc.drawImage(base, 0, 0, bw, bh);
      rc.globalCompositeOperation = "multiply";
      rc.fillStyle = "rgb(" + r * 255 + "," + g * 255 + "," + b * 255 + ")";
      rc.fillRect(0, 0, bw, bh);
      rc.globalCompositeOperation = "destination-in";
      rc.drawImage(base, 0, 0, bw, bh);
      // A tint of a stand-in (another size's raster) is made again once the exact raster is there.
      if (base.width === bw && base.height === bh) sprite.rasters.set(key, raster);
    }
  }
  const ctx = Module.orbCtx;
  ctx.globalAlpha = Math.max(0, Math.min(1, a));
  if (degrees === 0) {
    ctx.drawImage(raster, x, y, w, h);
  } else {
    ctx.save();
    ctx.translate(x + w / 2, y + h / 2);
    ctx.rotate(-degrees * Math.PI / 180);
    ctx.drawImage(raster, -w / 2, -h / 2, w, h);
    ctx.restore();
  }
  ctx.globalAlpha = 1;
});

EM_JS(void, orb_canvas_fill, (float x, float y, float w, float h, float r, float g, float b, float a), {
  const ctx = Module.orbCtx;
  ctx.fillStyle = "rgba(" + r * 255 + "," + g * 255 + "," + b * 255 + "," + a + ")";
  ctx.fillRect(x, y, w, h);
});

EM_JS(void, orb_canvas_text, (const char* text, float x, float y, int size, float r, float g, float b, float a), {
  const ctx = Module.orbCtx;
  ctx.font = size + "px " + Module.orbFontStack;
  ctx.textBaseline = "alphabetic";
  ctx.fillStyle = "rgba(" + r * 255 + "," + g * 255 + "," + b * 255 + "," + a + ")";
  ctx.fillText(UTF8ToString(text), x, y + Module.orbAscent(size));
});

EM_JS(void, orb_canvas_push_clip, (float x, float y, float w, float h), {
  const ctx = Module.orbCtx;
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
});

EM_JS(void, orb_canvas_pop_clip, (), { Module.orbCtx.restore(); });

// A frame is complete when it drew every sprite it asked for: the page shows the game from the first one, and the
// raster store keeps the rasters the frames drew until then for the next visit.
EM_JS(void, orb_canvas_end, (), {
  if (Module.orbFrameMissing || Module.orbFrameComplete) return;
  Module.orbFrameComplete = performance.now();
  if (Module.orbRasterStore) Module.orbRasterStore.firstFrameShown(Array.from(Module.orbFrameRasters.values()));
});

EM_JS(int, orb_canvas_shot, (const char* name), {
  try {
    const data = Module.canvas.toDataURL("image/png");
    if (Module.onShot) Module.onShot(UTF8ToString(name), data);
    return 1;
  } catch (e) {
    console.log("screenshot failed: " + e);
    return 0;
  }
});

// A box side in whole pixels, rounded up and held to the buckets' range (NaN reads as the smallest).
int SaturatingPixels(float side) {
  if (!(side > 1)) return 1;
  if (side >= static_cast<float>(SpriteSizeBucket::kMaxPixels)) return SpriteSizeBucket::kMaxPixels;
  return static_cast<int>(std::ceil(side));
}

}  // namespace

CanvasRenderer::CanvasRenderer(const AssetReader& assets) : assets_(assets) { orb_canvas_install(); }

void CanvasRenderer::BeginFrame(Color clear) { orb_canvas_begin(clear.r, clear.g, clear.b); }

void CanvasRenderer::DefineSprite(const std::string& sprite) {
  defined_.insert(sprite);
  try {
    const std::string svg = assets_.Read("sprites/" + sprite + ".svg");
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(svg)));
    orb_canvas_define_sprite(sprite.c_str(), svg.c_str(), hash);
  } catch (const AssetReadError& e) {
    Log::Error(e.what());
  }
}

void CanvasRenderer::DefineSprites(const std::vector<std::string>& sprites) {
  for (const std::string& sprite : sprites)
    if (!defined_.count(sprite)) DefineSprite(sprite);
}

void CanvasRenderer::DrawSprite(const std::string& sprite, const Rect& dst, float rotationDegrees, Color tint) {
  if (!defined_.count(sprite)) DefineSprite(sprite);
  const auto [rasterW, rasterH] = RasterSize(sprite, SaturatingPixels(dst.w), SaturatingPixels(dst.h));
  orb_canvas_sprite(sprite.c_str(), dst.x, dst.y, dst.w, dst.h, rasterW, rasterH, rotationDegrees, tint.r, tint.g,
                    tint.b, tint.a);
}

std::pair<int, int> CanvasRenderer::RasterSize(const std::string& sprite, int width, int height) {
  std::vector<std::pair<int, int>>& sizes = rasterSizes_[sprite];
  for (const auto& [w, h] : sizes)
    if (SpriteSizeBucket::Serves(w, h, width, height)) return {w, h};
  sizes.push_back(sizes.empty() ? std::pair{width, height}
                                : std::pair{SpriteSizeBucket::For(width), SpriteSizeBucket::For(height)});
  return sizes.back();
}

void CanvasRenderer::FillRect(const Rect& dst, Color color) {
  orb_canvas_fill(dst.x, dst.y, dst.w, dst.h, color.r, color.g, color.b, color.a);
}

void CanvasRenderer::DrawText(const std::string& utf8, Vec2 topLeft, int pixelSize, Color color) {
  orb_canvas_text(utf8.c_str(), topLeft.x, topLeft.y, pixelSize, color.r, color.g, color.b, color.a);
}

void CanvasRenderer::PushClip(const Rect& clip) { orb_canvas_push_clip(clip.x, clip.y, clip.w, clip.h); }

void CanvasRenderer::PopClip() { orb_canvas_pop_clip(); }

void CanvasRenderer::EndFrame() { orb_canvas_end(); }

bool CanvasRenderer::SaveScreenshot(const std::string& path) { return orb_canvas_shot(path.c_str()) != 0; }

}  // namespace orb
