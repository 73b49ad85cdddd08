/*
 * The camera is looked up once, at start, taking the first if several are tagged; without one the
 * object keeps its rotation.
 */
#include "fx/simple_billboard.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

void simple_billboard::Start() {
  const auto cameras = eng::Engine::scene().FindObjectsWithTag("MainCamera");
  mainCamera = cameras.empty() ? nullptr : cameras.front();
}

void simple_billboard::Update() {
  if (mainCamera) object()->LookAt(mainCamera->position());
}
