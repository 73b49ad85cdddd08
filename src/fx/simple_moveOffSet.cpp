/*
 * Start takes over the material's own offset, and Update writes the offset before advancing it, so
 * the first update shows the starting position.
 */
#include "fx/simple_moveOffSet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/meshRenderer.h"

void simple_moveOffSet::Start() {
  if (!ren) ren = GetComponent<eng::MeshRenderer>();
  if (ren && !ren->materials.empty()) offSet = ren->materials[0].textureOffset;
}

void simple_moveOffSet::Update() {
  if (!ren || ren->materials.empty()) return;
  ren->materials[0].textureOffset = offSet;
  offSet += moveOffset * eng::Time::deltaTime();
}
