// The OpenGL 3.3 / WebGL2 backend: uploads meshes and textures on change,
// draws the camera passes (toon, unlit, soft discs), screen filters and UI.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/glProgram.h"
#include "engine/render/renderBackend.h"

namespace eng {

class GlRenderer : public RenderBackend {
 public:
  // Needs a current GL context; false (with the reason) when a shader fails.
  static std::unique_ptr<GlRenderer> Create(std::string* error);
  ~GlRenderer() override;

  void DrawFrame(const DrawList& frame, const UiDrawList& ui, Vec2 screen) override;
  Bitmap ReadScreen() override;
  Bitmap ReadTexture(const Texture& texture) override;
  RenderStats stats() const override { return stats_; }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> source;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<std::pair<size_t, GLsizei>> ranges;  // per submesh: byte offset, count
    int64_t lastUsed = 0;
  };
  struct GpuTexture {
    std::weak_ptr<Texture> source;
    uint64_t version = 0;
    GLuint id = 0;
  };
  // A colour texture with depth, drawn through a multisampled twin.
  struct Target {
    int width = 0, height = 0;
    GLuint fbo = 0, color = 0;
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  };

  GlRenderer() = default;
  bool Init(std::string* error);
  GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  void Fill(GpuMesh& g, const Mesh& mesh);
  GLuint TextureId(const std::shared_ptr<Texture>& texture);
  Target& TargetFor(const Texture* key, int w, int h);
  void EnsureTarget(Target& t, int w, int h);
  void FreeTarget(Target& t);
  void DrawPass(const CameraPass& pass);
  void DrawItems(const CameraPass& pass, const std::vector<DrawItem>& items, bool transparent);
  void DrawFilters(const CameraPass& pass, Target& scene, GLuint finalFbo, int w, int h);
  void DrawUi(const UiDrawList& ui, Vec2 screen);
  // Programs of shader-kind filter passes, built on first use (none: failed).
  GlProgram* FilterProgram(const std::string& name);
  void Sweep();

  std::unique_ptr<GlProgram> toon_, unlit_, softDisc_, ui_, copy_, waterColor_, tone_;
  std::unordered_map<std::string, std::unique_ptr<GlProgram>> filterPrograms_;
  GLuint white_ = 0, emptyVao_ = 0;
  GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  GpuMesh stream_;
  int samples_ = 4;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<const Texture*, GpuTexture> textures_;
  std::unordered_map<const Texture*, Target> targets_;  // render textures
  Target scratch_[2];                                   // filter ping-pong
  Target sceneScratch_;                                 // a filtered camera's scene
  RenderStats stats_;
  int64_t frame_ = 0;
};

}  // namespace eng
