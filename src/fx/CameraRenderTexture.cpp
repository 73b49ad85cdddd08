/*
 * Adds one shader pass named by `Mat`, with no parameters or textures.
 */
#include "fx/CameraRenderTexture.h"

void CameraRenderTexture::AddPasses(const eng::Camera&, std::vector<eng::PostFilter>& passes) {
  eng::PostFilter f;
  f.kind = eng::PostFilter::Kind::shader;
  f.shader = Mat;
  passes.push_back(std::move(f));
}
