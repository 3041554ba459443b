#include "content/Content.h"

namespace orb {

Game GameDescription() { return {"元素球阵", "DemoScene", RegisterContent}; }

void RegisterContent(Engine& engine) { RegisterDemoScene(engine); }

}  // namespace orb
