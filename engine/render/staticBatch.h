// Static batching: merges the meshes below a root into a few meshes, one per
// kind of material, so a stage of hundreds of blocks is a handful of draws.
#pragma once

namespace eng {

class Object;

class StaticBatch {
 public:
  // Bakes every active MeshRenderer below `root` (the root's own included)
  // into child objects "staticBatch" of `root`, with material colours baked
  // into the vertex colours. The originals stop drawing but stay active, so
  // their colliders and logic keep working. Answers the number of batches.
  static int Combine(Object* root);
};

}  // namespace eng
