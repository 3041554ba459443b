#include "platform/sdl/SdlFont.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <optional>
#include <stdexcept>

namespace orb {

namespace {

// Screenshots stay the same when another CJK font is installed, because this family wins whenever it is present.
constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr const char* kLanguage = "zh-cn";
// The font opens at this size; AtSize switches before anything is drawn or measured.
constexpr int kOpeningSize = 32;

bool CoversChinese(FcPattern* font) {
  FcLangSet* languages = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch) return false;
  return FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(kLanguage)) != FcLangDifferentLang;
}

// Fontconfig ranks family above language, so this finds the preferred family when installed and otherwise the best
// font for Chinese; when no font covers Chinese at all the closest match is some Latin font, which is refused.
std::optional<FontFile> MatchChineseFont(FcConfig* config) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(kLanguage));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* path = nullptr;
  int index = 0;
  if (CoversChinese(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    found = FontFile{reinterpret_cast<const char*>(path), index};
  }
  FcPatternDestroy(match);
  return found;
}

// A configuration of our own, destroyed after the one lookup: fontconfig's implicit global one is never freed and
// shows up as a leak under LeakSanitizer.
std::optional<FontFile> FindChineseFont() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<FontFile> found = MatchChineseFont(config);
  FcConfigDestroy(config);
  return found;
}

// The one lookup of the process, started by whichever of FindChineseSoon and OpenChinese comes first.
const std::shared_future<std::optional<FontFile>>& ChineseFontLookup() {
  static const std::shared_future<std::optional<FontFile>> lookup =
      std::async(std::launch::async, FindChineseFont).share();
  return lookup;
}

}  // namespace

void SdlFont::FindChineseSoon() { ChineseFontLookup(); }

std::shared_ptr<SdlFont> SdlFont::OpenChinese() {
  const std::optional<FontFile>& file = ChineseFontLookup().get();
  if (!file) {
    throw std::runtime_error("找不到中文字体：请安装 fonts-wqy-microhei（sudo apt-get install fonts-wqy-microhei）");
  }
  return std::make_shared<SdlFont>(*file);
}

SdlFont::SdlFont(const FontFile& file) : file_(file) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf 无法启动：") + TTF_GetError());
  font_.reset(TTF_OpenFontIndex(file.path.c_str(), kOpeningSize, file.faceIndex));
  if (!font_) {
    const std::string error = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("无法打开字体 " + file.path + "：" + error);
  }
  size_ = kOpeningSize;
}

SdlFont::~SdlFont() {
  font_.reset();
  TTF_Quit();
}

FontPtr SdlFont::OpenAnother() const {
  return FontPtr(TTF_OpenFontIndex(file_.path.c_str(), size_, file_.faceIndex));
}

TTF_Font* SdlFont::AtSize(int pixelSize) {
  if (pixelSize != size_ && pixelSize > 0 && TTF_SetFontSize(font_.get(), pixelSize) == 0) size_ = pixelSize;
  return font_.get();
}

}  // namespace orb
