// The battle's object pool: every battle object is spawned and despawned through it and reused.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace orb {

class SceneObject;

class ObjectPool : public Component {
 public:
  static constexpr float kTrimSeconds = 20;
  static constexpr const char* kKeptTemplate = "ElementBall";

  explicit ObjectPool(std::vector<std::string> templateNames) : templates_(std::move(templateNames)) {}

  void OnAttach() override;
  void Update(float deltaTime) override;

  // The first inactive object made from the template, moved to point and activated; a new one when none is idle.
  // A reused object first gets back the look it was built with (every part's colour, scale and offset), so what
  // an animation left at the end of its last life (a hit shot faded out) does not carry over.
  SceneObject& GetObject(const std::string& name, Vec3 point);
  // Moves the object off the screen, to (-20, 0, 0), and deactivates it for reuse.
  void ReturnObject(SceneObject& object);
  size_t Size() const { return objectPool_.size(); }
  const std::vector<std::string>& TemplateNames() const { return templates_; }

  // Finds the scene's pool (the object named "ObjectPool"); a scene without one is misconfigured.
  static ObjectPool& Find(class World& world);

 private:
  // One part of an object as built (the root first): the root's position and turn are the game's to set, the
  // rest is the look.
  struct BuiltPart {
    ObjectRef object;
    Vec3 scale;
    Vec3 position;
    float rotation = 0;
    std::vector<Color> colours;  // of its graphics, in component order
    float alpha = 1;            // of its interface box, where it has one
  };
  struct Pooled {
    ObjectRef object;
    std::string templateName;
    std::vector<BuiltPart> look;
  };
  static void NoteLook(SceneObject& object, std::vector<BuiltPart>& look);
  static void RestoreLook(const std::vector<BuiltPart>& look);
  SceneObject& CreateObject(const std::string& name, Vec3 point);
  void Trim();

  std::vector<std::string> templates_;
  std::vector<Pooled> objectPool_;
  float dTime_ = 0;
};

}  // namespace orb
