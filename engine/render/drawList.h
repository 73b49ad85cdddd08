// What one frame draws, gathered from the scene on the CPU: a pass per camera
// with its opaque and transparent items. The GL backend only executes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/postFilter.h"

namespace eng {

class Scene;

struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  size_t submesh = 0;
  Mat4 model{1};
  Material material;
  float distance = 0;  // from the camera, for sorting transparent items
  int order = 0;
  bool streamed = false;  // rebuilt every frame (particles, shadows)
};

struct LightParams {
  Vec3 direction{0.3f, -1, 0.4f};
  Color color{1, 1, 1, 1};
  float intensity = 0.7f;
  Color sky{0.6f, 0.65f, 0.75f, 1}, ground{0.4f, 0.35f, 0.4f, 1};
  float softness = 0.25f;
};

struct CameraPass {
  Mat4 view{1}, projection{1};
  Vec3 position{0, 0, 0};
  Vec2 size{0, 0};
  Color clearColor;
  Camera::Clear clear = Camera::Clear::color;
  float fogDensity = 0;
  std::shared_ptr<Texture> target;
  std::vector<PostFilter> filters;
  LightParams light;
  std::vector<DrawItem> opaque, transparent;
};

class DrawList {
 public:
  std::vector<CameraPass> passes;

  // Every active camera of `scene` in depth order with what it sees.
  static DrawList Collect(const Scene& scene);
};

}  // namespace eng
