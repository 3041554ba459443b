#include "platform/sdl/SdlWindowBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/sdl/SdlWindowManager.h"

namespace orb {

namespace {

// The asked size, shrunk (keeping its shape) to fit the display's usable area under the title bar and panels.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  constexpr int kTitleBarAllowance = 48;
  const double room = std::max(1, usable.h - kTitleBarAllowance);
  const double k = std::min({1.0, room / height, static_cast<double>(usable.w) / width});
  width = std::max(1, static_cast<int>(width * k));
  height = std::max(1, static_cast<int>(height * k));
}

void SetIcon(SDL_Window* window, const std::string& iconFile) {
  if (iconFile.empty()) return;
  SurfacePtr icon(IMG_Load(iconFile.c_str()));
  if (!icon) {
    Log::Warning("无法载入窗口图标 " + iconFile + "：" + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

WindowPtr OpenWindow(const WindowOptions& options) {
  int width = options.width, height = options.height;
  FitToDisplay(width, height);
  WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw std::runtime_error(std::string("无法打开窗口：") + SDL_GetError());
  return window;
}

// Machines without a GPU driver still get a window, drawn by SDL's software renderer.
RendererPtr OpenRenderer(SDL_Window* window) {
  RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) throw std::runtime_error(std::string("无法创建窗口的绘制器：") + SDL_GetError());
  return renderer;
}

// Window systems whose renderer may be made on one thread and drawn with on another (once let go); elsewhere the
// renderer is made on the main thread when first needed.
bool RendererMayBeMadeAside() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  return name == "x11" || name == "wayland" || name == "dummy";
}

// Creating the renderer (loading the GL driver, making its context) is most of what a start waits for, and needs
// nothing of the game: it runs on a thread of its own while the game builds its scene. The context is let go at
// the end, so the main thread takes it up at its first drawing call; until then nothing else touches the display.
std::future<RendererPtr> OpenRendererSoon(SDL_Window* window) {
  if (!RendererMayBeMadeAside()) return std::async(std::launch::deferred, [window] { return OpenRenderer(window); });
  return std::async(std::launch::async, [window] {
    // SDL keeps per-thread data (its error text, the current context) that only its own threads free when they end.
    struct ThreadEnd {
      ~ThreadEnd() { SDL_TLSCleanup(); }
    } end;
    RendererPtr renderer = OpenRenderer(window);
    if (SDL_GL_GetCurrentContext() != nullptr) SDL_GL_MakeCurrent(window, nullptr);
    return renderer;
  });
}

void LogRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    Log::Info(std::string("绘制器：") + info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? "，垂直同步" : ""));
  }
}

// The size the renderer will draw at, before it exists: the window's drawable size.
Vec2 DrawableSize(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  if (width <= 0 || height <= 0) SDL_GetWindowSize(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Set before the subsystem starts, since SDL reads some of them only then.
void SetHints() {
  // Not a hint, but due before SDL starts as well: the font lookup then runs while the video subsystem starts.
  SdlFont::FindChineseSoon();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touches reach the game as finger events only; a mouse never turns into a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back key comes to the game as "escape" instead of closing the app behind its back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(const WindowOptions& options)
    : video_((SetHints(), SDL_INIT_VIDEO | SDL_INIT_EVENTS)),
      font_(SdlFont::OpenChinese()),
      window_(OpenWindow(options)),
      spriteDir_(options.spriteDir),
      rasterCacheFolder_(options.rasterCacheFolder),
      metrics_(font_),
      iconFile_(options.iconFile),
      screenSize_(DrawableSize(window_.get())) {
  // Started last: making a GL renderer may make the window anew, so nothing here reads the window after this.
  opening_ = OpenRendererSoon(window_.get());
}

SdlRenderer& SdlWindowBackend::Drawing() {
  if (!renderer_) TakeOnRenderer();
  return *renderer_;
}

void SdlWindowBackend::TakeOnRenderer() {
  RendererPtr renderer = opening_.get();
  LogRenderer(renderer.get());
  renderer_ = std::make_unique<SdlRenderer>(std::move(renderer), spriteDir_, font_, rasterCacheFolder_);
  const Vec2 assumed = screenSize_;
  RefreshSizes();
  // Whatever was laid out for the assumed size is laid out again at the next poll.
  resized_ = resized_ || !(screenSize_ == assumed);
  // The name field needs typed and composed (IME) text; desktops start it anyway, phones show their keyboard.
  SDL_StartTextInput();
}

void SdlWindowBackend::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("无法复制到剪贴板：") + SDL_GetError());
}

void SdlWindowBackend::RequestPaste() { pasted_ = SdlEventTranslator::ClipboardText(); }

void SdlWindowBackend::PollEvents(std::vector<InputEvent>& out) {
  Drawing();
  if (!pasted_.empty()) out.push_back(InputEvent{InputEvent::Kind::Text, {}, std::exchange(pasted_, {})});
  if (resized_) {
    resized_ = false;
    out.push_back(InputEvent{InputEvent::Kind::Resize, screenSize_, {}});
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      RefreshSizes();
      out.push_back(InputEvent{InputEvent::Kind::Resize, screenSize_, {}});
    } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                 event.window.event == SDL_WINDOWEVENT_RESTORED)) {
      out.push_back(InputEvent{InputEvent::Kind::Expose, {}, {}});
    } else if (event.type == SDL_RENDER_TARGETS_RESET) {
      // The renderer lost what it had drawn; the next frame must be drawn whole.
      out.push_back(InputEvent{InputEvent::Kind::Expose, {}, {}});
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      out.push_back(InputEvent{InputEvent::Kind::FocusLost, {}, {}});
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      out.push_back(InputEvent{InputEvent::Kind::FocusGained, {}, {}});
    } else {
      translator_.Translate(event, out);
    }
  }
}

void SdlWindowBackend::Present() {
  Drawing().Present();
  // Rasterising the icon is left until the first frame is on screen.
  if (iconFile_.empty()) return;
  SetIcon(window_.get(), iconFile_);
  iconFile_.clear();
}

void SdlWindowBackend::WaitForEvents(double seconds) {
  Drawing();
  // Whole milliseconds, rounded up: waking a little early would only cost another trip round the loop.
  const int ms = static_cast<int>(std::clamp(std::ceil(seconds * 1000.0), 1.0, 1000.0));
  SDL_WaitEventTimeout(nullptr, ms);
}

void SdlWindowBackend::ToggleFullscreen() {
  Drawing();
  if (fullscreen_) {
    LeaveFullscreen();
  } else {
    EnterFullscreen();
  }
  // The sizes change now, whether or not the window system reports it later: the next frame is laid out for them.
  RefreshSizes();
  resized_ = true;
}

void SdlWindowBackend::EnterFullscreen() {
  SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
  fillsScreen_ = !WindowManagerRunning(window_.get());
  if (!fillsScreen_) {
    if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      Log::Warning(std::string("无法切换全屏：") + SDL_GetError());
      return;
    }
  } else {
    // Nobody would carry out the full-screen request, so the window itself covers the screen.
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &screen) != 0) {
      Log::Warning(std::string("无法切换全屏：") + SDL_GetError());
      return;
    }
    SDL_SetWindowBordered(window_.get(), SDL_FALSE);
    SDL_SetWindowPosition(window_.get(), screen.x, screen.y);
    SDL_SetWindowSize(window_.get(), screen.w, screen.h);
  }
  fullscreen_ = true;
}

void SdlWindowBackend::LeaveFullscreen() {
  if (!fillsScreen_ && SDL_SetWindowFullscreen(window_.get(), 0) != 0)
    Log::Warning(std::string("无法退出全屏：") + SDL_GetError());
  if (fillsScreen_) SDL_SetWindowBordered(window_.get(), SDL_TRUE);
  // Back to the size it had, also where the window system never confirms the change.
  SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
  fullscreen_ = false;
  fillsScreen_ = false;
}

void SdlWindowBackend::RefreshSizes() {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  screenSize_ = Drawing().OutputSize();
  translator_.SetSizes({static_cast<float>(width), static_cast<float>(height)}, screenSize_);
}

}  // namespace orb
