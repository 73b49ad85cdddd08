// On "blockManager": merges the terrain meshes (tag "StageBlock") below it
// into the object's own mesh and renderer, one slot per distinct material, so
// the static ground is one draw per material. Moving gimmicks carry no tag and
// stay as they are.
#pragma once

#include "engine/core/component.h"

class MeshCombiner : public eng::Component {
 public:
  void CombineMeshes();
  // Static batching of what is left; after CombineMeshes nothing is.
  void StaticBatch();
};
