// Scrolls the main texture of its renderer's first material endlessly.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class MeshRenderer;
}

class simple_moveOffSet : public eng::Component {
 public:
  eng::Vec2 moveOffset{0, 0};  // texture units per second
  eng::Vec2 offSet{0, 0};
  eng::MeshRenderer* ren = nullptr;  // none: the renderer on this object

  void Start() override;
  void Update() override;
  void OnCloned(const eng::CloneMap& map) override { map.Remap(ren); }
};
