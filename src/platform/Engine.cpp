#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>

#include <nlohmann/json.hpp>

#include "BuildInfo.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/SoundParser.h"
#include "platform/SoundSynth.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiSystem.h"
#include "platform/World.h"
#include "platform/WorkerPool.h"

namespace orb {

namespace {

// Keeps the decoration's sequence apart from the game's when both are seeded alike.
constexpr uint64_t kDecorSeedMix = 0x9E3779B97F4A7C15ull;
// And the seeds handed out for new runs from both.
constexpr uint64_t kFreshSeedMix = 0xD1B54A32D192ED03ull;
constexpr uint64_t kStreamSeedMix = 0xD6E8FEB86659FD93ull;

// Stream 0 grows from the seed itself, as the one source did before there were streams; every other from a mix of
// the seed and its number.
uint64_t StreamSeed(uint64_t seed, std::size_t stream) {
  if (stream == 0) return seed;
  uint64_t z = seed ^ (static_cast<uint64_t>(stream) * kStreamSeedMix);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Engine::SeedStreams(uint64_t seed) {
  streamSeed_ = seed;
  for (std::size_t i = 0; i < streams_.size(); ++i) streams_[i].Seed(StreamSeed(seed, i));
  decorRandom_.Seed(seed ^ kDecorSeedMix);
}

void Engine::SetRandomStreamCount(std::size_t count) {
  const std::size_t before = streams_.size();
  streams_.resize(std::max<std::size_t>(count, 1));
  for (std::size_t i = before; i < streams_.size(); ++i) streams_[i].Seed(StreamSeed(streamSeed_, i));
}

void Engine::SeedRandom(uint64_t seed) {
  SeedStreams(seed);
  options_.seed = seed;
  options_.seedGiven = true;
  givenSeedTaken_ = false;
  freshSeeds_.Seed(seed ^ kFreshSeedMix);
}

uint64_t Engine::FreshSeed(int bits) {
  if (options_.seedGiven && !givenSeedTaken_) {
    givenSeedTaken_ = true;
    return options_.seed;
  }
  const uint64_t high = freshSeeds_.NextU32();
  const uint64_t drawn = high << 32 | freshSeeds_.NextU32();
  return bits >= 64 ? drawn : drawn & ((uint64_t{1} << std::clamp(bits, 1, 63)) - 1);
}


namespace {

// How much of a sprite's file the start reads to see it is an SVG picture: the game's own open with <svg within
// their first few hundred bytes.
constexpr size_t kSvgOpening = 1024;

}  // namespace

Engine::Engine(Backend& backend, std::unique_ptr<Store> store, std::unique_ptr<Clock> clock, EngineOptions options)
    : backend_(backend),
      store_(std::move(store)),
      clock_(std::move(clock)),
      options_(std::move(options)),
      assets_(options_.assetDir),
      streams_(1, Random(options_.seed)),
      streamSeed_(options_.seed),
      decorRandom_(options_.seed ^ kDecorSeedMix),
      freshSeeds_(options_.seed ^ kFreshSeedMix),
      world_(std::make_unique<World>(*this)),
      physics_(std::make_unique<Physics>()),
      ui_(std::make_unique<UiSystem>(*this)) {
  LoadAssets();
}

Engine::~Engine() {
  // Objects go first: their colliders and sound channels unregister from the services below.
  world_.reset();
  // Sounds not yet started are not wanted any more; the ones being made finish first.
  workers_.reset();
}

std::string Engine::VersionText() { return build::kVersion; }

void Engine::LoadAssets() {
  if (!assets_.HasFolder(".")) throw ConfigError("asset folder not found: " + assets_.Root());
  sprites_ = assets_.List("sprites", ".svg");
  clips_ = assets_.List("sounds", ".snd");
  // A music loop holds megabytes of samples: where clips are made ahead on threads, it is made when first played.
  if (options_.preloadSounds && options_.soundThreads)
    for (const std::string& clip : clips_)
      if (ScoreLoops(clip)) musicClips_.insert(clip);
  soundsStarted_ = !options_.soundsAfterFirstFrame;
  if (soundsStarted_) PreloadSounds({});
}

void Engine::PreloadSounds(const std::vector<std::string>& first) {
  // A mixer that only keeps time gets each clip's length when the clip is first played: nothing to make ahead.
  if (!options_.preloadSounds || !backend_.Audio().NeedsSamples()) return;
  std::vector<std::string> order = first;
  for (const std::string& clip : clips_)
    if (std::find(first.begin(), first.end(), clip) == first.end()) order.push_back(clip);
  // The window synthesises every sound on worker threads while the first frames draw; each clip reaches the
  // mixer on the main thread, when it is done or when it is first played. Without threads one clip is made a frame.
  if (!options_.soundThreads) {
    queuedClips_.assign(order.rbegin(), order.rend());
    return;
  }
  // One thread: every clip together takes about a quarter of a second, and one at a time keeps the memory the
  // synthesis needs meanwhile (megabytes per music track) and its competition with the first frames small.
  workers_ = std::make_unique<WorkerPool>(1);
  for (const std::string& clip : order)
    if (musicClips_.count(clip) == 0 || std::find(first.begin(), first.end(), clip) != first.end()) MakeSoon(clip);
}

bool Engine::ScoreLoops(const std::string& name) const {
  const std::string file = name + ".snd";
  try {
    return ParseSoundScore(assets_.Read("sounds/" + file), file).loop;
  } catch (const std::exception&) {
    return false;  // the fault is reported when the clip is made
  }
}

void Engine::MakeSoon(const std::string& name) {
  if (pendingClips_.count(name) == 0) pendingClips_[name] = workers_->Submit([this, name] { return MakeClip(name); });
}

// One music loop plays at a time: the others' samples go (a voice still playing one keeps it until it stops) and
// are made again when next played.
void Engine::LetOtherMusicGo(const std::string& playing) {
  currentMusic_ = playing;
  for (const std::string& music : musicClips_) {
    const auto loaded = std::find(loadedClips_.begin(), loadedClips_.end(), music);
    if (music == playing || loaded == loadedClips_.end()) continue;
    loadedClips_.erase(loaded);
    backend_.Audio().ForgetClip(music);
  }
}

void Engine::StartSounds() {
  if (soundsStarted_ || soundsOpening_) return;
  soundsOpening_ = true;
  backend_.Audio().OpenDevice();
  FinishStartingSounds();
}

void Engine::FinishStartingSounds() {
  if (!backend_.Audio().DeviceSettled()) return;
  soundsOpening_ = false;
  soundsStarted_ = true;
  PreloadSounds(clipsPlayedEarly_);
  // Clips made ahead reach the mixer as they are done; the rest (a mixer that keeps time) are only lengths.
  for (const std::string& name : clipsPlayedEarly_)
    if (pendingClips_.count(name) == 0) LoadClip(name);
  clipsPlayedEarly_.clear();
}

PcmClip Engine::MakeClip(const std::string& name) const {
  const std::string file = name + ".snd";
  try {
    const std::string definition = assets_.Read("sounds/" + file);
    if (backend_.Audio().NeedsSamples()) return SynthesiseSound(definition, file);
    PcmClip lengthOnly;
    lengthOnly.lengthSeconds = SoundLengthSeconds(definition, file, lengthOnly.sampleRate);
    return lengthOnly;
  } catch (const AssetReadError& e) {
    throw SoundDefinitionError(e.what());
  }
}

void Engine::LoadClip(const std::string& name) {
  RequireClip(name);
  const bool music = musicClips_.count(name) > 0;
  if (music) LetOtherMusicGo(name);
  if (std::find(loadedClips_.begin(), loadedClips_.end(), name) != loadedClips_.end()) return;
  if (!soundsStarted_) {
    if (std::find(clipsPlayedEarly_.begin(), clipsPlayedEarly_.end(), name) == clipsPlayedEarly_.end())
      clipsPlayedEarly_.push_back(name);
    return;
  }
  // The voice waits for the music while it is made, rather than the frame.
  if (music && workers_) {
    MakeSoon(name);
    return;
  }
  HandOverClip(name);
}

void Engine::HandOverClip(const std::string& name) {
  try {
    const auto pending = pendingClips_.find(name);
    PcmClip clip = pending != pendingClips_.end() ? pending->second.get() : MakeClip(name);
    if (pending != pendingClips_.end()) pendingClips_.erase(pending);
    backend_.Audio().AddClip(name, std::make_shared<const PcmClip>(std::move(clip)));
  } catch (const SoundDefinitionError& e) {
    throw ConfigError(e.what());
  } catch (const std::bad_alloc&) {
    throw ConfigError("sound clip \"" + name + "\" (assets/sounds/" + name + ".snd) needs more memory than there is");
  } catch (const std::exception& e) {
    throw ConfigError("sound clip \"" + name + "\" (assets/sounds/" + name + ".snd) could not be made: " + e.what());
  }
  loadedClips_.push_back(name);
}

void Engine::SynthesiseNextQueuedClip() {
  const std::string name = queuedClips_.back();
  queuedClips_.pop_back();
  LoadClip(name);
}

void Engine::CollectFinishedClips() {
  std::vector<std::string> done;
  for (auto& [name, future] : pendingClips_)
    if (future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) done.push_back(name);
  for (const std::string& name : done) {
    // Music made for a loop that has since been replaced is not wanted any more.
    if (musicClips_.count(name) > 0 && name != currentMusic_) {
      pendingClips_.erase(name);
      continue;
    }
    HandOverClip(name);
  }
}

void Engine::RegisterTemplate(const std::string& name, Builder builder) { templates_[name] = std::move(builder); }

bool Engine::HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

const Engine::Builder& Engine::TemplateBuilder(const std::string& name) const {
  const auto it = templates_.find(name);
  if (it == templates_.end()) throw ConfigError("template \"" + name + "\" is missing");
  return it->second;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::LoadSceneNow(const std::string& name) {
  const auto it = scenes_.find(name);
  if (it == scenes_.end()) throw ConfigError("scene \"" + name + "\" is missing");
  pendingScene_.clear();
  world_->Clear();
  activeScene_ = name;
  camera_ = Camera{};
  it->second(*this);
  sceneDrawn_ = false;
  PrepareSceneSprites();
}

bool Engine::HasSprite(const std::string& name) const {
  return std::binary_search(sprites_.begin(), sprites_.end(), name);
}

void Engine::RequireSprite(const std::string& name) const {
  if (!HasSprite(name)) throw ConfigError("sprite \"" + name + "\" is missing (assets/sprites/" + name + ".svg)");
  if (std::find(readableSprites_.begin(), readableSprites_.end(), name) != readableSprites_.end()) return;
  const std::string file = "sprites/" + name + ".svg";
  std::string text;
  try {
    // Every sprite a scene needs is checked at the start: its opening is enough unless the <svg tag comes late.
    text = assets_.ReadStart(file, kSvgOpening);
    if (text.size() == kSvgOpening && text.find("<svg") == std::string::npos) text = assets_.Read(file);
  } catch (const AssetReadError& e) {
    throw ConfigError("sprite \"" + name + "\" cannot be read: " + e.what());
  }
  if (text.empty()) throw ConfigError("sprite \"" + name + "\" is an empty file (assets/" + file + ")");
  if (text.find("<svg") == std::string::npos)
    throw ConfigError("sprite \"" + name + "\" is not an SVG picture (assets/" + file + ")");
  readableSprites_.push_back(name);
}

bool Engine::HasClip(const std::string& name) const {
  return std::binary_search(clips_.begin(), clips_.end(), name);
}

void Engine::RequireClip(const std::string& name) const {
  if (!HasClip(name)) throw ConfigError("sound clip \"" + name + "\" is missing (assets/sounds/" + name + ".snd)");
}

void Engine::Simulate(float seconds) {
  const uint64_t happenings = world_->HappeningCount();
  ++time_.frame;
  input_.BeginFrame();
  HandleEvents();
  // While the window is away the world stands still and nothing is heard; the time scale is left alone, so
  // whatever had paused the game itself still holds when the focus comes back.
  if (focusPaused_) {
    time_.deltaTime = 0;
    time_.unscaledDeltaTime = 0;
    FinishFrame(happenings);
    return;
  }
  time_.unscaledDeltaTime = seconds;
  time_.deltaTime = seconds * time_.timeScale * time_.speed;
  time_.time += time_.deltaTime;
  time_.unscaledTime += seconds;
  world_->UpdatePass(time_.deltaTime);
  physics_->Step(time_.deltaTime);
  world_->RunDueRoutines(time_.time, time_.frame);
  FinishFrame(happenings);
  if (soundsOpening_) FinishStartingSounds();
  if (!pendingClips_.empty()) CollectFinishedClips();
  if (!queuedClips_.empty()) SynthesiseNextQueuedClip();
  backend_.Audio().Advance(seconds);
}

void Engine::HandleEvents() {
  std::vector<InputEvent> events;
  events.swap(pendingEvents_);
  for (const InputEvent& e : events) {
    if (inputObserver_) inputObserver_(e, time_.frame);
    switch (e.kind) {
      case InputEvent::Kind::Press: input_.Press(e.position, ui_->HandleTouch(e)); break;
      case InputEvent::Kind::Move:
        ui_->HandleTouch(e);
        input_.Move(e.position);
        break;
      case InputEvent::Kind::Release:
        ui_->HandleTouch(e);
        input_.Release(e.position);
        break;
      case InputEvent::Kind::Key:
        if (e.text == "f11") {
          backend_.ToggleFullscreen();
          break;
        }
        ui_->HandleKey(e.text);
        input_.Key(e.text);
        break;
      case InputEvent::Kind::Text:
        ui_->HandleText(e.text);
        input_.Text(e.text);
        break;
      case InputEvent::Kind::Resize:
      case InputEvent::Kind::Expose: RequestRedraw(); break;
      case InputEvent::Kind::Wheel: ui_->HandleWheel(e.position, e.wheel); break;
      case InputEvent::Kind::Quit: quitRequested_ = true; break;
      case InputEvent::Kind::FocusLost: SetFocusPaused(true); break;
      case InputEvent::Kind::FocusGained: SetFocusPaused(false); break;
    }
  }
  if (const bool focused = ui_->HasFocusedField(); focused != textEntryFocused_) {
    textEntryFocused_ = focused;
    backend_.TextEntryFocus(focused);
  }
}

void Engine::SetFocusPaused(bool paused) {
  if (paused == focusPaused_) return;
  focusPaused_ = paused;
  backend_.Audio().SetPaused(paused);
}

void Engine::FinishFrame(uint64_t happeningsBefore) {
  world_->EndOfFrame();
  // A copy: loading clears the request before it records the scene it loads.
  if (!pendingScene_.empty()) LoadSceneNow(std::string(pendingScene_));
  settling_ = world_->HappeningCount() != happeningsBefore;
}

namespace {

// Draws nothing: every sprite and line of text a frame would draw is handed to the real renderer to prepare.
class SpritePreparer : public Renderer {
 public:
  explicit SpritePreparer(Renderer& target) : target_(target) {}
  void BeginFrame(Color) override {}
  void DrawSprite(const std::string& sprite, const Rect& dst, float, Color) override {
    target_.PrepareSprite(sprite, dst);
  }
  void FillRect(const Rect&, Color) override {}
  void DrawText(const std::string& utf8, Vec2, int pixelSize, Color) override { target_.PrepareText(utf8, pixelSize); }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override { return false; }

 private:
  Renderer& target_;
};

}  // namespace

Engine::Activity Engine::CurrentActivity() const {
  if (settling_ || !pendingEvents_.empty() || !pendingScene_.empty() || redrawRequested_ || soundsOpening_ ||
      !pendingClips_.empty() || !queuedClips_.empty() || world_->RoutineCount() > 0 || physics_->AnyBodyMoving())
    return Activity::Busy;
  const Renderer* renderer = backend_.FrameRenderer();
  if (renderer != nullptr && renderer->Busy()) return Activity::Busy;
  Activity activity = Activity::Rest;
  for (SceneObject* o : world_->Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components()) {
      const auto* animator = dynamic_cast<const Animator*>(c.get());
      if (animator == nullptr || !animator->IsPlaying()) continue;
      if (!animator->Looping()) return Activity::Busy;
      activity = Activity::IdleLoops;
    }
  }
  return activity;
}

bool Engine::RenderIfChanged() {
  Renderer* renderer = backend_.FrameRenderer();
  if (renderer == nullptr) return false;
  Render(nextFrame_);
  if (renderer->TakeLateArrivals()) {
    // A raster drawn as a stand-in has arrived: the frame is drawn again, its layer too when the stand-in is in it.
    if (renderer->TakeLateArrivalsInLayer()) layer_.Forget();
    redrawRequested_ = true;
  }
  if (!redrawRequested_ && nextFrame_ == shownFrame_) {
    heldPasses_ = 0;
    return false;
  }
  // Sprites and glyphs new to this frame are all started together, so the renderer makes them side by side.
  SpritePreparer preparer(*renderer);
  nextFrame_.ReplayOn(preparer);
  const bool ready = renderer->TakePreparedReady();
  if (!ready && sceneDrawn_ && heldPasses_ < kMaxHeldPasses) {
    ++heldPasses_;
    return false;
  }
  heldPasses_ = 0;
  // A redraw asked for (a raster replaced its stand-in) changes pixels of calls that stayed the same.
  const bool wholeScreen = redrawRequested_ || !sceneDrawn_;
  sceneDrawn_ = true;
  layer_.Draw(nextFrame_, shownFrame_, *renderer, wholeScreen);
  std::swap(nextFrame_, shownFrame_);
  redrawRequested_ = false;
  return true;
}

void Engine::Render(Renderer& renderer) {
  renderer.BeginFrame(camera_.background);
  std::vector<SpriteRenderer*> sprites;
  for (SceneObject* o : world_->Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->visible && !s->sprite.empty()) sprites.push_back(s);
  }
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
  for (const SpriteRenderer* s : sprites) {
    const Rect box = ScreenBox(*s);
    if (s->color.a <= 0 || box.w <= 0 || box.h <= 0) continue;
    renderer.DrawSprite(s->sprite, box, s->Owner().Rotation(), s->color);
  }
  ui_->Draw(renderer);
  renderer.EndFrame();
}

Rect Engine::ScreenBox(const SpriteRenderer& sprite) const {
  const Vec2 screen = ScreenSize();
  const float ppu = camera_.PixelsPerUnit(screen);
  const SceneObject& o = sprite.Owner();
  const Vec2 centre = camera_.WorldToScreen(o.Position().xy(), screen);
  const Vec2 scale = o.Scale();
  const float w = std::fabs(sprite.size.x * scale.x) * ppu, h = std::fabs(sprite.size.y * scale.y) * ppu;
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// A scene's first frames and its opening fade find their rasters made: what the first frame draws, and the sprites
// of objects that show later (hidden, inactive or transparent now) at their present sizes.
void Engine::PrepareSceneSprites() {
  Renderer* renderer = backend_.FrameRenderer();
  if (renderer == nullptr) return;
  SpritePreparer preparer(*renderer);
  Render(preparer);
  for (SceneObject* o : world_->Objects())
    for (const auto& c : o->Components())
      if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && !s->sprite.empty())
        renderer->PrepareSprite(s->sprite, ScreenBox(*s));
  // The scene's first frame is drawn whatever is ready.
  renderer->TakePreparedReady();
}

void Engine::AddDumpProvider(const std::string& key, DumpProvider provider) {
  dumpProviders_[key] = std::move(provider);
}

void Engine::AddScriptCommand(const std::string& name, ScriptCommand command) {
  scriptCommands_[name] = std::move(command);
}

const Engine::ScriptCommand* Engine::FindScriptCommand(const std::string& name) const {
  const auto it = scriptCommands_.find(name);
  return it == scriptCommands_.end() ? nullptr : &it->second;
}

void Engine::RemoveDumpProvider(const std::string& key) { dumpProviders_.erase(key); }

std::string Engine::Dump() const {
  nlohmann::ordered_json out;
  out["frame"] = time_.frame;
  out["time"] = time_.time;
  out["timeScale"] = time_.timeScale;
  out["focusPaused"] = focusPaused_;
  out["scene"] = activeScene_;
  std::map<std::string, int> tags;
  for (SceneObject* o : world_->Objects())
    if (!o->Tag().empty() && o->ActiveInHierarchy()) ++tags[o->Tag()];
  out["tags"] = tags;
  for (const auto& [key, provider] : dumpProviders_) out[key] = nlohmann::ordered_json::parse(provider());
  return out.dump();
}

}  // namespace orb
