/*
 * Draws a frame by running the camera passes in list order and then the UI over the window. A pass
 * renders straight to the window or into a multisampled target that is resolved to a texture, and
 * screen filters carry that picture through scratch targets to its destination. Meshes and
 * textures are mirrored as GL objects keyed by address, refreshed when their version or owner
 * changes and swept once the owner is gone. GL bindings are shared state: helpers that upload or
 * allocate change the bound VAO, texture or framebuffer, so callers bind what they need after
 * calling them.
 */
#include "engine/render/glRenderer.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

namespace {

#ifdef __EMSCRIPTEN__
constexpr ShaderDialect kDialect = ShaderDialect::webGL2;
#else
constexpr ShaderDialect kDialect = ShaderDialect::desktopGL33;
#endif

constexpr int kFloatsPerVertex = 12;  // position, normal, colour, uv

// Describes the Interleave layout to the bound VAO, reading from the bound GL_ARRAY_BUFFER; both
// must be bound first. The stride is 12 * 4 = 48 bytes and the attributes start at bytes 0, 12, 24
// and 40. Changing the order or sizes here means changing Interleave as well.
void SetVertexLayout() {
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  const int sizes[4] = {3, 3, 4, 2};
  size_t offset = 0;
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += sizes[i];
  }
}

// Packs the separate vertex arrays into one, 12 floats per vertex, so 100 vertices give 1200
// floats. The positions set the count; an attribute array that is absent or too short is filled
// per vertex with kUp, a default Color or a zero uv.
void Interleave(const Mesh& mesh, std::vector<float>& out) {
  out.resize(mesh.positions.size() * kFloatsPerVertex);
  float* p = out.data();
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    const Vec3& pos = mesh.positions[v];
    const Vec3 n = v < mesh.normals.size() ? mesh.normals[v] : kUp;
    const Color c = v < mesh.colors.size() ? mesh.colors[v] : Color();
    const Vec2 uv = v < mesh.uvs.size() ? mesh.uvs[v] : Vec2(0);
    const float vals[kFloatsPerVertex] = {pos.x, pos.y, pos.z, n.x, n.y,  n.z,
                                          c.r,   c.g,   c.b,   c.a, uv.x, uv.y};
    std::memcpy(p, vals, sizeof vals);
    p += kFloatsPerVertex;
  }
}

void SetColor(GLint loc, const Color& c) {
  glUniform4f(loc, c.r, c.g, c.b, c.a);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error) {
  // The constructor is private, which rules out std::make_unique here.
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  // A failed Init destroys the half-built renderer; its destructor copes because GL ignores
  // deletion of name 0.
  if (!r->Init(error)) return nullptr;
  return r;
}

bool GlRenderer::Init(std::string* error) {
  // Paired by index with `names` below, so both tables must keep the same order and length.
  std::unique_ptr<GlProgram>* programs[] = {&toon_, &unlit_,      &softDisc_, &ui_,
                                            &copy_, &waterColor_, &tone_};
  const char* names[] = {"toon", "unlit", "softDisc", "ui", "copy", "waterColor", "tone"};
  for (size_t i = 0; i < std::size(names); ++i) {
    *programs[i] = std::make_unique<GlProgram>();
    if (!(*programs[i])->Build(ShaderSource::Get(names[i]), kDialect, error)) return false;
  }
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Four samples, or fewer where the driver allows less: a limit of 2 gives 2. EnsureTarget uses
  // this for colour and depth alike.
  samples_ = std::min(4, static_cast<int>(maxSamples));
  const uint8_t px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  // GL's default minification filter expects mipmaps; without this the single-level texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiIbo_);
  glBindVertexArray(uiVao_);
  // glVertexAttribPointer records the array buffer bound at the time of the call, and the VAO
  // itself remembers the index buffer, so both are bound before the layout is described.
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  glGenVertexArrays(1, &stream_.vao);
  glGenBuffers(1, &stream_.vbo);
  glGenBuffers(1, &stream_.ibo);
  // The streaming mesh gets its layout once; later Fill calls replace just the buffer contents.
  glBindVertexArray(stream_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, stream_.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream_.ibo);
  SetVertexLayout();
  glBindVertexArray(0);
  return true;
}

// Needs the GL context still current, also for the GlProgram members, which are destroyed after
// this body.
GlRenderer::~GlRenderer() {
  for (auto& [k, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [k, t] : targets_) FreeTarget(t);
  FreeTarget(scratch_[0]);
  FreeTarget(scratch_[1]);
  FreeTarget(sceneScratch_);
  glDeleteVertexArrays(1, &stream_.vao);
  glDeleteBuffers(1, &stream_.vbo);
  glDeleteBuffers(1, &stream_.ibo);
  glDeleteVertexArrays(1, &uiVao_);
  glDeleteBuffers(1, &uiVbo_);
  glDeleteBuffers(1, &uiIbo_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteTextures(1, &white_);
}

// Replaces the contents of g's buffers with the mesh and rebuilds the submesh ranges. The static
// scratch vectors keep their capacity between calls to avoid reallocating, which ties this to one
// thread at a time.
void GlRenderer::Fill(GpuMesh& g, const Mesh& mesh) {
  static std::vector<float> vertices;
  static std::vector<uint32_t> indices;
  Interleave(mesh, vertices);
  indices.clear();
  g.ranges.clear();
  for (const auto& sub : mesh.submeshes) {
    // The byte offset is taken before this submesh's indices are appended: submeshes of 6 and 12
    // indices give {0, 6} and {24, 12}.
    g.ranges.push_back({indices.size() * sizeof(uint32_t), static_cast<GLsizei>(sub.size())});
    indices.insert(indices.end(), sub.begin(), sub.end());
  }
  // The index buffer binding is part of VAO state, so g's VAO must be bound first or another
  // mesh's VAO would pick up this index buffer.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
               GL_STATIC_DRAW);
}

// Returns the GL copy of a non-null mesh, creating or refilling it when needed. The reference
// stays valid while other meshes are added, until Sweep erases the entry.
GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh& g = meshes_[mesh.get()];
  // The key is a bare address, which a new mesh can inherit from a destroyed one with an equal
  // version number. The weak pointer tells them apart, and a fresh entry counts as stale because
  // its source is empty.
  const bool stale = g.source.expired() || g.source.lock() != mesh;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    SetVertexLayout();
  }
  // A mesh without submeshes leaves `ranges` empty and is therefore refilled on each call.
  if (stale || g.version != mesh->version || g.ranges.empty()) {
    g.source = mesh;
    g.version = mesh->version;
    Fill(g, *mesh);
  }
  g.lastUsed = frame_;
  return g;
}

// Resolves a texture to a GL name, uploading its pixels if they changed. The upload path binds the
// texture on whichever unit is active, so callers select the unit first.
GLuint GlRenderer::TextureId(const std::shared_ptr<Texture>& texture) {
  if (!texture) return white_;
  if (texture->isRenderTarget()) {
    auto it = targets_.find(texture.get());
    // A render texture that has no target yet, because no pass has drawn into it, shows as white.
    return it != targets_.end() ? it->second.color : white_;
  }
  GpuTexture& g = textures_[texture.get()];
  // The same guard against a reused address as in Upload.
  const bool stale = g.source.expired() || g.source.lock() != texture;
  if (!g.id) glGenTextures(1, &g.id);
  glBindTexture(GL_TEXTURE_2D, g.id);
  if (stale || g.version != texture->version()) {
    g.source = texture;
    g.version = texture->version();
    const Bitmap& px = texture->pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, px.width(), px.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 px.data());
    // Filter and wrap are set together with the pixels, not on each lookup.
    const GLint filter = texture->smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  return g.id;
}

// Makes t a w by h target, keeping it if the size already matches. Two cameras of different sizes
// sharing one scratch target would reallocate it at each switch. Leaves the multisampled
// framebuffer bound, so callers must bind their own afterwards.
void GlRenderer::EnsureTarget(Target& t, int w, int h) {
  if (t.fbo && t.width == w && t.height == h) return;
  FreeTarget(t);
  t.width = w;
  t.height = h;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  // Drawing goes to this second framebuffer; its renderbuffers cannot be sampled as textures,
  // hence the later resolve into `color`.
  glGenFramebuffers(1, &t.msaaFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.msaaFbo);
  glGenRenderbuffers(1, &t.msaaColor);
  glBindRenderbuffer(GL_RENDERBUFFER, t.msaaColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msaaColor);
  glGenRenderbuffers(1, &t.msaaDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.msaaDepth);
  // The sample count must equal the colour buffer's, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.msaaDepth);
}

void GlRenderer::FreeTarget(Target& t) {
  if (!t.fbo) return;
  glDeleteFramebuffers(1, &t.fbo);
  glDeleteFramebuffers(1, &t.msaaFbo);
  glDeleteTextures(1, &t.color);
  glDeleteRenderbuffers(1, &t.msaaColor);
  glDeleteRenderbuffers(1, &t.msaaDepth);
  // Zeroed names make a second FreeTarget a no-op and tell EnsureTarget to allocate again.
  t = Target();
}

GlRenderer::Target& GlRenderer::TargetFor(const Texture* key, int w, int h) {
  Target& t = targets_[key];
  EnsureTarget(t, w, h);
  return t;
}

void GlRenderer::DrawFrame(const DrawList& frame, const UiDrawList& ui, Vec2 screen) {
  ++frame_;
  stats_ = {};
  glFrontFace(GL_CW);  // the view flips Z, so outward (CCW) triangles arrive clockwise
  for (const CameraPass& pass : frame.passes) DrawPass(pass);
  // Comes after the passes so that the UI lies over what they drew to the window.
  DrawUi(ui, screen);
  glBindVertexArray(0);
  // At 60 frames per second this sweeps every two seconds.
  if (frame_ % 120 == 0) Sweep();
}

void GlRenderer::DrawPass(const CameraPass& pass) {
  const int w = static_cast<int>(pass.size.x), h = static_cast<int>(pass.size.y);
  // Sizes are truncated to whole pixels, so 0.9 becomes 0 and the pass is skipped before a target
  // of no size is allocated.
  if (w <= 0 || h <= 0) return;
  GLuint finalFbo = 0;
  Target* rt = nullptr;
  if (pass.target) {
    rt = &TargetFor(pass.target.get(), w, h);
    finalFbo = rt->fbo;
  }
  const bool filtered = !pass.filters.empty();
  Target* drawTarget = rt;
  // A filtered pass draws its scene into the shared scratch target, and the filters deliver the
  // result to finalFbo, the window or the render texture.
  if (filtered) {
    EnsureTarget(sceneScratch_, w, h);
    drawTarget = &sceneScratch_;
  }
  // Bound after the target setup above, since EnsureTarget leaves its own framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER, drawTarget ? drawTarget->msaaFbo : 0);
  glViewport(0, 0, w, h);
  // glClear respects the depth mask; with depth writes off the depth buffer would keep its old
  // values.
  glDepthMask(GL_TRUE);
  if (pass.clear == Camera::Clear::color) {
    glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, pass.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (pass.clear == Camera::Clear::depthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  DrawItems(pass, pass.opaque, false);
  glEnable(GL_BLEND);
  // Transparent items are still tested against opaque depth but write none, so one does not hide
  // another drawn after it.
  glDepthMask(GL_FALSE);
  DrawItems(pass, pass.transparent, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Culling and depth testing go off before the filters, whose triangle must cover the picture
  // whatever its winding or depth.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  if (drawTarget) {  // resolve the multisampled picture
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawTarget->msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawTarget->fbo);
    // A multisample resolve needs equal source and destination rectangles, which holds because
    // EnsureTarget gives both framebuffers the same size.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  if (filtered) DrawFilters(pass, sceneScratch_, finalFbo, w, h);
}

// Draws the items in the order given, without sorting; the caller has already set depth and
// culling state and switched blending on or off.
void GlRenderer::DrawItems(const CameraPass& pass, const std::vector<DrawItem>& items,
                           bool transparent) {
  const Mat4 viewProj = pass.projection * pass.view;
  const Vec3 lightDir = glm::normalize(pass.light.direction);
  const Color& lc = pass.light.color;
  const float li = pass.light.intensity;
  // Starts empty on each call, so the pass's camera and light uniforms are sent again even if the
  // program was in use before. Items shaded toon, toon, unlit, toon cause three switches.
  GlProgram* current = nullptr;
  for (const DrawItem& item : items) {
    GlProgram* prog = item.material.shading == Material::Shading::toon    ? toon_.get()
                      : item.material.shading == Material::Shading::unlit ? unlit_.get()
                                                                          : softDisc_.get();
    if (prog != current) {
      current = prog;
      prog->Use();
      glUniformMatrix4fv(prog->Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
      glUniform1i(prog->Uniform("uTex"), 0);
      if (prog == toon_.get()) {
        glUniform3f(prog->Uniform("uLightDir"), lightDir.x, lightDir.y, lightDir.z);
        // Colour and intensity are multiplied here: a white light at 0.7 arrives as (0.7, 0.7,
        // 0.7).
        glUniform3f(prog->Uniform("uLightColor"), lc.r * li, lc.g * li, lc.b * li);
        glUniform3f(prog->Uniform("uSky"), pass.light.sky.r, pass.light.sky.g, pass.light.sky.b);
        glUniform3f(prog->Uniform("uGround"), pass.light.ground.r, pass.light.ground.g,
                    pass.light.ground.b);
        glUniform1f(prog->Uniform("uSoftness"), pass.light.softness);
        glUniform3f(prog->Uniform("uCameraPos"), pass.position.x, pass.position.y, pass.position.z);
        // Fog takes the clear colour, with the density in the fourth component.
        glUniform4f(prog->Uniform("uFog"), pass.clearColor.r, pass.clearColor.g, pass.clearColor.b,
                    pass.fogDensity);
      }
    }
    if (transparent) {
      if (item.material.blend == Material::Blend::additive) {
        // Adds the source scaled by its alpha: 0.5 at alpha 0.5 over 0.6 gives 0.85.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      } else {
        // Alpha gets its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      }
    }
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 scales
    // the normal's x by 0.5. The model matrix must be invertible.
    const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(prog->Uniform("uModel"), 1, GL_FALSE, &item.model[0][0]);
    glUniformMatrix3fv(prog->Uniform("uNormalMat"), 1, GL_FALSE, &normalMat[0][0]);
    SetColor(prog->Uniform("uColor"), item.material.color);
    glUniform1f(prog->Uniform("uUseTex"), item.material.texture ? 1.0f : 0.0f);
    glUniform2f(prog->Uniform("uUvOffset"), item.material.textureOffset.x,
                item.material.textureOffset.y);
    // Selected before TextureId runs, because that call may itself bind and upload on the active
    // unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureId(item.material.texture));
    GpuMesh* g;
    if (item.streamed) {
      g = &stream_;
      // One set of buffers serves all streamed items, since each is drawn before the next refill.
      Fill(stream_, *item.mesh);
    } else {
      g = &Upload(item.mesh);
    }
    // A submesh index beyond the mesh's ranges draws nothing and is not counted.
    if (item.submesh >= g->ranges.size()) continue;
    const auto [offset, count] = g->ranges[item.submesh];
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
  }
}

// Runs the filters in order, each reading the previous picture. With three working filters the
// path is scene, scratch_[0], scratch_[1], finalFbo; a single filter goes straight from the scene
// to finalFbo.
void GlRenderer::DrawFilters(const CameraPass& pass, Target& scene, GLuint finalFbo, int w, int h) {
  // The filter triangle has no vertex buffers, but a core profile still requires a bound VAO to
  // draw.
  glBindVertexArray(emptyVao_);
  GLuint source = scene.color;
  for (size_t i = 0; i < pass.filters.size(); ++i) {
    const PostFilter& f = pass.filters[i];
    const bool last = i + 1 == pass.filters.size();
    Target& out = scratch_[i % 2];
    // Allocation has to precede the framebuffer bind below, which it would otherwise override.
    if (!last) EnsureTarget(out, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, last ? finalFbo : out.fbo);
    glViewport(0, 0, w, h);
    GlProgram* prog = f.kind == PostFilter::Kind::shader       ? FilterProgram(f.shader)
                      : f.kind == PostFilter::Kind::waterColor ? waterColor_.get()
                                                               : tone_.get();
    if (!prog) continue;
    prog->Use();
    glUniform1i(prog->Uniform("uTex"), 0);
    glUniform1f(prog->Uniform("uStrength"), f.strength);
    if (f.kind == PostFilter::Kind::shader) {
      // The size of one pixel in uv units: a width of 800 gives 0.00125.
      glUniform2f(prog->Uniform("uTexel"), 1.0f / w, 1.0f / h);
      glUniform1f(prog->Uniform("uTime"), static_cast<float>(Time::time()));
      for (const auto& [name, v] : f.params)
        glUniform4f(prog->Uniform(name.c_str()), v.x, v.y, v.z, v.w);
      for (size_t t = 0; t < f.textures.size(); ++t) {
        // Unit 0 is reserved for the incoming picture, so the filter's own textures start at unit
        // 1.
        glActiveTexture(GL_TEXTURE1 + static_cast<GLenum>(t));
        glBindTexture(GL_TEXTURE_2D, TextureId(f.textures[t].second));
        glUniform1i(prog->Uniform(f.textures[t].first.c_str()), static_cast<GLint>(t + 1));
      }
    } else if (f.kind == PostFilter::Kind::waterColor) {
      glUniform2f(prog->Uniform("uTexel"), 1.0f / w, 1.0f / h);
      glUniform1f(prog->Uniform("uWobble"), f.wobble);
      glUniform1f(prog->Uniform("uEdge"), f.edge);
      glUniform1f(prog->Uniform("uPaper"), f.paper);
      glUniform1f(prog->Uniform("uTime"), static_cast<float>(Time::time()));
    } else {
      glUniform1f(prog->Uniform("uWarmth"), f.warmth);
      glUniform1f(prog->Uniform("uSaturation"), f.saturation);
      glUniform1f(prog->Uniform("uVignette"), f.vignette);
    }
    // The source is bound last, after the allocations and uploads above that bind textures of
    // their own.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    source = out.color;
  }
}

// Looks a filter program up by shader name and builds it on first request. A failure is stored as
// null, so it is logged once and not compiled again each frame.
GlProgram* GlRenderer::FilterProgram(const std::string& name) {
  auto it = filterPrograms_.find(name);
  if (it != filterPrograms_.end()) return it->second.get();
  auto prog = std::make_unique<GlProgram>();
  std::string error;
  const ShaderSource* source = ShaderSource::Find(name);
  // The short circuit keeps a missing source from being dereferenced and leaves `error` empty for
  // that case.
  if (!source || !prog->Build(*source, kDialect, &error)) {
    Log::Error("screen filter \"" + name + "\": " + (source ? error : "no such shader"));
    prog.reset();
  }
  return (filterPrograms_[name] = std::move(prog)).get();
}

void GlRenderer::DrawUi(const UiDrawList& ui, Vec2 screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Set even when there is no UI, because ReadScreen takes its picture size from this viewport.
  glViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));
  if (ui.commands.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui_->Use();
  glUniform2f(ui_->Uniform("uScreen"), screen.x, screen.y);
  glUniform1i(ui_->Uniform("uTex"), 0);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  // Vertices and indices of the whole UI go up once; the commands then draw slices of them.
  glBufferData(GL_ARRAY_BUFFER, ui.vertices.size() * sizeof(UiVertex), ui.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, ui.indices.size() * sizeof(uint32_t), ui.indices.data(),
               GL_STREAM_DRAW);
  for (const UiDrawCommand& cmd : ui.commands) {
    glActiveTexture(GL_TEXTURE0);
    // Textures may be uploaded between draws; that leaves the bound VAO and its buffers untouched.
    glBindTexture(GL_TEXTURE_2D, TextureId(cmd.texture));
    // GL wants a byte offset, so firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(cmd.firstIndex * sizeof(uint32_t)));
    ++stats_.drawCalls;
  }
  glDisable(GL_BLEND);
}

void GlRenderer::Sweep() {
  // Meshes and textures whose owners are gone give their GL objects back.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // Expiry of the weak pointer is the test, so an entry goes only when its last shared owner has
    // released it.
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      // erase returns the next entry; advancing the erased iterator would be invalid.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Reads the window at the size of the current viewport, so it belongs after DrawFrame, which
// leaves the screen's viewport set.
Bitmap GlRenderer::ReadScreen() {
  GLint vp[4] = {};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_VIEWPORT, vp);
  Bitmap out(vp[2], vp[3]);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, vp[2], vp[3], GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  // The window's alpha is meaningless; pictures of the screen are opaque.
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) out.at(x, y)[3] = 255;
  }
  return out;
}

// Returns an empty Bitmap for a texture that no pass has rendered into.
Bitmap GlRenderer::ReadTexture(const Texture& texture) {
  auto it = targets_.find(&texture);
  if (it == targets_.end()) return {};
  const Target& t = it->second;
  Bitmap out(t.width, t.height);
  // Reads the resolved framebuffer, since glReadPixels cannot read a multisampled one.
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return out;
}

}  // namespace eng
