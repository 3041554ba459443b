// Rendered lines of text kept as white textures of one SDL renderer, least recently drawn dropped first.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlHandles.h"

namespace orb {

class SdlTextCache {
 public:
  struct Line {
    TexturePtr texture;
    int width = 0;
    int height = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font, size_t capacity = kDefaultCapacity)
      : renderer_(renderer), font_(std::move(font)), capacity_(capacity) {}

  // The line rendered in white at the pixel size (the caller tints it with colour and alpha modulation, so one
  // texture serves every colour and every fade step); null for empty text or when SDL_ttf fails.
  const Line* Get(std::string_view utf8, int pixelSize);
  size_t Size() const { return entries_.size(); }

  // Labels redraw every frame; this holds a busy screen's labels with room for the ones that change.
  static constexpr size_t kDefaultCapacity = 256;

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
  };
  struct KeyView {
    std::string_view text;
    int pixelSize = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& key) const;
    size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.pixelSize}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& key) { return {key.text, key.pixelSize}; }
    static KeyView View(const KeyView& key) { return key; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return View(a).pixelSize == View(b).pixelSize && View(a).text == View(b).text;
    }
  };
  struct Entry {
    Key key;
    Line line;
  };
  using EntryList = std::list<Entry>;

  Line Render(std::string_view utf8, int pixelSize);
  void DropLeastRecent();

  SDL_Renderer* renderer_;
  std::shared_ptr<SdlFont> font_;
  size_t capacity_;
  EntryList entries_;  // most recently drawn first
  std::unordered_map<Key, EntryList::iterator, KeyHash, KeyEqual> index_;
};

}  // namespace orb
