// The engine: owns the world and every service, runs one frame at a time, loads scenes by name.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AssetReader.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/DrawList.h"
#include "platform/FrameLayer.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "platform/Time.h"

namespace orb {

class Physics;
class SceneObject;
class SpriteRenderer;
class UiSystem;
class WorkerPool;
class World;

// Authored data the game names is missing or malformed: start-up cannot go on.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EngineOptions {
  std::string assetDir;  // holds sprites/, sounds/, tables/
  uint64_t seed = 1;
  // The seed was chosen (a command line's, a page's): the first FreshSeed hands it out as it is.
  bool seedGiven = true;
  // Synthesise every sound in the background from the start (the window); otherwise each on its first use
  // (headless, tests).
  bool preloadSounds = false;
  // With preloadSounds: synthesise on worker threads (the desktop), or one clip per frame on the main thread
  // (a browser without threads), so no frame waits for all of them.
  bool soundThreads = true;
  // The window opens its sound device only once its first frame is on screen: until StartSounds, a clip played is
  // only noted (the mixer holds its voice), and nothing is synthesised.
  bool soundsAfterFirstFrame = false;
};

class Engine {
 public:
  using Builder = std::function<void(SceneObject&)>;
  using SceneBuilder = std::function<void(Engine&)>;
  using DumpProvider = std::function<std::string()>;  // returns one JSON value

  Engine(Backend& backend, std::unique_ptr<Store> store, std::unique_ptr<Clock> clock, EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Backend& GetBackend() { return backend_; }
  World& GetWorld() { return *world_; }
  Physics& GetPhysics() { return *physics_; }
  UiSystem& Ui() { return *ui_; }
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Input& GetInput() { return input_; }
  Camera& GetCamera() { return camera_; }
  Store& GetStore() { return *store_; }
  // The game's random streams, by number: each grows from the seed apart from the others, so what is drawn from one
  // never moves another. There is one until the game asks for more.
  Random& GetRandom(std::size_t stream = 0) { return streams_.at(stream); }
  std::size_t RandomStreamCount() const { return streams_.size(); }
  std::vector<Random>& RandomStreams() { return streams_; }
  // At least one; the streams added are seeded from the last seed.
  void SetRandomStreamCount(std::size_t count);
  // For what only decorates (where an effect pops up, a projectile's curve): its draws never move the game's own,
  // so a saved run's random state decides everything that follows it, whatever was shown meanwhile.
  Random& GetDecorRandom() { return decorRandom_; }
  // Seeds every stream and the decoration: the same seed gives the same game and the same decoration.
  void SeedStreams(uint64_t seed);
  // Seeds them and hands the seed out as the next FreshSeed: a session told to play this seed.
  void SeedRandom(uint64_t seed);
  // A seed of `bits` bits (1 to 64) for something new the game begins (a run): the first is the seed the engine was
  // given or last seeded with, whole; the others are drawn from a source seeded by it. A seeded session gets the
  // same seeds again; a window seeded from the clock gets new ones every time.
  uint64_t FreshSeed(int bits);
  Clock& GetClock() { return *clock_; }
  Mixer& GetMixer() { return backend_.Audio(); }
  FontMetrics& Metrics() { return backend_.Metrics(); }
  Vec2 ScreenSize() const { return backend_.ScreenSize(); }
  const std::string& AssetDir() const { return options_.assetDir; }
  const AssetReader& Assets() const { return assets_; }
  static std::string VersionText();

  // Templates: named builders that fill a new object.
  void RegisterTemplate(const std::string& name, Builder builder);
  bool HasTemplate(const std::string& name) const;
  const Builder& TemplateBuilder(const std::string& name) const;

  // Scenes: named builders of a whole scene. Loading is deferred to the end of the frame.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  void LoadScene(const std::string& name);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  void ReloadScene() { LoadScene(activeScene_); }
  const std::string& ActiveScene() const { return activeScene_; }
  // Loads the scene now; for start-up and tests.
  void LoadSceneNow(const std::string& name);

  // Sprites and clips the assets provide; Require* throws ConfigError naming what is missing.
  bool HasSprite(const std::string& name) const;
  // A ConfigError naming the file when the sprite is missing, empty or not an SVG picture (checked once a name).
  void RequireSprite(const std::string& name) const;
  bool HasClip(const std::string& name) const;
  void RequireClip(const std::string& name) const;
  // Synthesises the clip and hands it to the mixer, once; before StartSounds it is only noted.
  void LoadClip(const std::string& name);
  // Opens the mixer's device and, once it is open (or known missing), starts making the clips, those already played
  // first (see soundsAfterFirstFrame).
  void StartSounds();

  // One simulated frame of `seconds` real time: input, interface, updates, physics, routines, end of frame.
  void Simulate(float seconds);
  // Draws the current state with the back end's renderer when it differs from what the screen shows, or when the
  // screen was lost (exposed, resized); true when it drew, and the frame must be presented. A changed frame whose
  // new sprites or glyphs are still being made waits for them up to kMaxHeldPasses passes, the screen keeping the
  // frame before: no longer than the main thread once stalled making them itself, without the stall (a scene's
  // first frame never waits: it has none before it).
  bool RenderIfChanged();
  // What the world is doing while no input comes. Rest: nothing is scheduled or moving (no routine waits, no
  // animation plays, no body moves, no event, scene, sound or raster is on its way, the screen shows what was
  // drawn) and the last frame had no happening a component may still answer (World::HappeningCount: a shot put
  // away at its animation's end is counted missing only in the next update), so until the next input steps would
  // change nothing on screen. IdleLoops: the same, but for animations
  // that loop over and over (a button that beckons). Busy: anything else.
  enum class Activity { Busy, IdleLoops, Rest };
  Activity CurrentActivity() const;
  bool AtRest() const { return CurrentActivity() == Activity::Rest; }
  // The last RenderIfChanged held a changed frame back: the loop should come back at the next step, not rest.
  bool FrameHeld() const { return heldPasses_ > 0; }
  static constexpr int kMaxHeldPasses = 3;
  // Draws the current state with the renderer, unconditionally.
  void Render(Renderer& renderer);
  // The next RenderIfChanged draws even an unchanged frame.
  void RequestRedraw() { redrawRequested_ = true; }
  bool RedrawRequested() const { return redrawRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Events go into the next simulated frame.
  void QueueEvent(const InputEvent& event) { pendingEvents_.push_back(event); }
  // Told of every event as it reaches the game, with the frame it reaches it in (a journal of what was played).
  using InputObserver = std::function<void(const InputEvent& event, uint64_t frame)>;
  void SetInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }
  // Paused because the window lost the focus: no updates, no game time, the mixer held (FocusLost/FocusGained).
  bool IsFocusPaused() const { return focusPaused_; }

  // Commands the game adds to the scripted session; a command returns "" when it ran, else why it could not.
  using ScriptCommand = std::function<std::string(const std::string& arguments)>;
  void AddScriptCommand(const std::string& name, ScriptCommand command);
  const ScriptCommand* FindScriptCommand(const std::string& name) const;

  // The headless dump: the game adds its state under fixed keys.
  void AddDumpProvider(const std::string& key, DumpProvider provider);
  void RemoveDumpProvider(const std::string& key);
  std::string Dump() const;

 private:
  void HandleEvents();
  void SetFocusPaused(bool paused);
  void LoadAssets();
  // End-of-frame work; notes whether the frame had a happening since `happeningsBefore`.
  void FinishFrame(uint64_t happeningsBefore);
  // The sprite's unrotated box on screen, in pixels.
  Rect ScreenBox(const SpriteRenderer& sprite) const;
  void PrepareSceneSprites();
  // The clip the mixer wants: synthesised, or only its length for a mixer that keeps time.
  PcmClip MakeClip(const std::string& name) const;
  // Gives the mixer the clip: the one being made (waiting for it) or made now.
  void HandOverClip(const std::string& name);
  void CollectFinishedClips();
  bool ScoreLoops(const std::string& name) const;
  void MakeSoon(const std::string& name);
  void LetOtherMusicGo(const std::string& playing);
  void SynthesiseNextQueuedClip();
  // Makes every clip ahead of its first use, `first` before the others.
  void PreloadSounds(const std::vector<std::string>& first);
  void FinishStartingSounds();

  Backend& backend_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Clock> clock_;
  EngineOptions options_;
  AssetReader assets_;
  Time time_;
  Input input_;
  Camera camera_;
  std::vector<Random> streams_;
  uint64_t streamSeed_ = 0;
  Random decorRandom_;
  bool givenSeedTaken_ = false;
  // Whether a text field has the keyboard, as the back end was last told.
  bool textEntryFocused_ = false;
  Random freshSeeds_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<UiSystem> ui_;
  std::map<std::string, Builder> templates_;
  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, DumpProvider> dumpProviders_;
  std::map<std::string, ScriptCommand> scriptCommands_;
  std::vector<std::string> sprites_;
  mutable std::vector<std::string> readableSprites_;
  std::vector<std::string> clips_;
  std::vector<std::string> loadedClips_;
  std::map<std::string, std::future<PcmClip>> pendingClips_;
  std::unique_ptr<WorkerPool> workers_;  // after what its jobs read, so it stops before they go
  std::vector<std::string> queuedClips_;
  std::set<std::string> musicClips_;  // looping scores, made when played (with sound threads only)
  std::string currentMusic_;
  bool soundsStarted_ = true;
  bool soundsOpening_ = false;  // between StartSounds and the device being open
  std::vector<std::string> clipsPlayedEarly_;  // played before StartSounds
  std::vector<InputEvent> pendingEvents_;
  InputObserver inputObserver_;
  DrawList shownFrame_;  // what the screen shows
  DrawList nextFrame_;
  FrameLayer layer_;  // the part of the frame that stayed the same, drawn once
  bool redrawRequested_ = true;
  bool sceneDrawn_ = false;  // the scene has shown a frame: a later one may wait for its rasters
  int heldPasses_ = 0;
  std::string activeScene_;
  std::string pendingScene_;
  bool quitRequested_ = false;
  bool focusPaused_ = false;
  bool settling_ = false;  // the last frame had a happening (World::HappeningCount) the next one may answer
};

}  // namespace orb
