// One page entry in the chapter window of the grimoire; its button chooses the page.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace orb {

class SkillPageInChange : public Component {
 public:
  static constexpr const char* kTag = "SkillPage";

  ObjectRef window;  // the chapter window that made the entry

  void SetSPID(const std::string& spid) { SPID = spid; }
  const std::string& GetSPID() const { return SPID; }
  void SelectSkillPageButton();

 private:
  std::string SPID;
};

}  // namespace orb
