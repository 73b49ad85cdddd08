// Base of the render tests: a fresh scene on the shared GL session and helpers
// that build the fixed test scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace kolu_test {

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Steps `frames` fixed frames, draws and reads the screen.
  eng::Bitmap Draw(int frames = 1);
  eng::Object* AddCamera(eng::Vec3 position, eng::Vec3 target, float fov = 45);
  eng::Object* AddLight();
  eng::Object* AddMesh(const std::string& name, std::shared_ptr<eng::Mesh> mesh, eng::Color color,
                       eng::Vec3 position, eng::Object* parent = nullptr);
  eng::Object* AddCanvas();
};

}  // namespace kolu_test
