#include "kit/RowList.h"

#include "platform/SceneObject.h"
#include "platform/ScrollView.h"
#include "platform/UiRect.h"
#include "platform/World.h"

namespace orb {

std::vector<SceneObject*> RebuildRows(World& world, const std::string& rowTag, const std::string& rowTemplate,
                                      const ObjectRef& content, const ObjectRef& scrollView, std::size_t count,
                                      float rowStep) {
  for (SceneObject* row : world.FindAllWithTag(rowTag)) world.Destroy(*row);
  std::vector<SceneObject*> rows;
  SceneObject* box = content.Get();
  if (!box) return rows;
  if (ScrollView* view = scrollView ? scrollView->Get<ScrollView>() : nullptr)
    view->SetContentHeight(rowStep * static_cast<float>(count));
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject& row = world.Instantiate(rowTemplate, box);
    if (UiRect* rect = row.Get<UiRect>()) rect->position.y += rowStep * static_cast<float>(i);
    rows.push_back(&row);
  }
  return rows;
}

}  // namespace orb
