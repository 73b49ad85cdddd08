// Shaders of the engine: toon-lit meshes, unlit and soft-disc effects, the UI,
// and the screen filters (copy, water-colour, tone).
#include "engine/render/shaders/shaderSource.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Vertex stage shared by toon, unlit and softDisc, so a change to its outputs must suit all three
// fragment bodies. The position goes to world space first and is passed on as vWorld, because the
// toon shader measures its rim light and fog from there. Normals have their own matrix, since
// uneven scaling by uModel would tilt them off the surface. The attribute locations are fixed
// here, so the vertex layout set up for a mesh has to use the same numbers.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMat * aNormal;
  vColor = aColor;
  vUv = aUv + uUvOffset;
  gl_Position = uViewProj * world;
}
)";

// Soft toon: a smooth step between the shaded and lit sides, hemispheric
// ambient, a faint warm rim and distance fog toward the sky.
const char* kToonFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform float uUseTex;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uSoftness;
uniform vec3 uCameraPos;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 albedo = vColor * uColor;
  if (uUseTex > 0.5) albedo *= texture(uTex, vUv);
  float ndl = dot(n, -uLightDir);
  float lit = smoothstep(-0.05, -0.05 + max(uSoftness, 0.001), ndl);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  vec3 toView = normalize(uCameraPos - vWorld);
  float rim = pow(1.0 - max(dot(n, toView), 0.0), 4.0) * 0.18;
  vec3 c = albedo.rgb * (ambient + uLightColor * lit) + rim * uLightColor * (0.4 + 0.6 * lit);
  float fog = 1.0 - exp(-uFog.a * length(uCameraPos - vWorld));
  fragColor = vec4(mix(c, uFog.rgb, fog), albedo.a);
}
)";

// Vertex colour times uColor, times the texture when uUseTex is above 0.5; light and fog play no
// part. The flag is a float, so 0 and 1 fall clearly on either side of the test. vNormal and
// vWorld are not read and are declared only to mirror the outputs of kMeshVertex.
const char* kUnlitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform float uUseTex;
out vec4 fragColor;
void main() {
  vec4 c = vColor * uColor;
  if (uUseTex > 0.5) c *= texture(uTex, vUv);
  fragColor = c;
}
)";

// Turns a square with uvs from 0 to 1 into a round, soft spot. The uvs are remapped to -1 to 1, so
// r is 0 in the centre, 1 at the middle of each side and about 1.41 in the corners. Alpha is full
// up to r = 0.35, half at 0.675 and zero from 1 on, which hides the corners. Only alpha is scaled,
// so the colour is not premultiplied by the fade.
const char* kSoftDiscFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float a = 1.0 - smoothstep(0.35, 1.0, r);
  vec4 c = vColor * uColor;
  fragColor = vec4(c.rgb, c.a * a);
}
)";

// Maps positions in uScreen's units to clip space: with a width of 800, x = 200 gives 0.25 and
// then -0.5. Nothing flips y, so 0 is the bottom edge and larger values go up. Depth is constant,
// so it cannot order overlapping elements.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Unlike kUnlitFragment this has no switch for the texture, so a plain coloured shape needs one
// that samples as white.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUv) * vColor;
}
)";

// One triangle covering the screen, from the vertex index alone.
const char* kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Passes alpha through, while the other full-screen filters here write 1. The vertices of
// kFullscreenVertex have uvs (0,0), (2,0) and (0,2); clipping to the screen leaves just the 0 to 1
// part, so the whole picture is covered once.
const char* kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv); }
)";

// Water-colour: value-noise wobble of the uvs, pigment pooling at edges
// (luminance gradient), soft colour bleeding and paper grain.
const char* kWaterColorFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;
uniform float uStrength;
uniform float uWobble;
uniform float uEdge;
uniform float uPaper;
uniform float uTime;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
float lum(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec2 px = vUv / uTexel;
  vec2 w = vec2(noise(px * 0.035 + uTime * 0.05), noise(px * 0.035 + 17.0 - uTime * 0.05)) - 0.5;
  vec2 uv = vUv + w * uWobble * 2.0 * uTexel;
  vec3 base = texture(uTex, uv).rgb;
  vec3 blur = (texture(uTex, uv + vec2(uTexel.x, 0.0) * 2.0).rgb +
               texture(uTex, uv - vec2(uTexel.x, 0.0) * 2.0).rgb +
               texture(uTex, uv + vec2(0.0, uTexel.y) * 2.0).rgb +
               texture(uTex, uv - vec2(0.0, uTexel.y) * 2.0).rgb) * 0.25;
  float gx = lum(texture(uTex, uv + vec2(uTexel.x, 0.0)).rgb) -
             lum(texture(uTex, uv - vec2(uTexel.x, 0.0)).rgb);
  float gy = lum(texture(uTex, uv + vec2(0.0, uTexel.y)).rgb) -
             lum(texture(uTex, uv - vec2(0.0, uTexel.y)).rgb);
  float edge = clamp(length(vec2(gx, gy)) * 3.0, 0.0, 1.0);
  vec3 c = mix(base, blur, 0.35);
  c *= 1.0 - edge * uEdge * 0.35;
  float grain = noise(px * 0.6) * 0.6 + noise(px * 0.11) * 0.4;
  c *= 1.0 - (grain - 0.5) * uPaper * 0.18;
  c = mix(c, vec3(1.0, 0.98, 0.94), uPaper * 0.06);
  fragColor = vec4(mix(texture(uTex, vUv).rgb, c, uStrength), 1.0);
}
)";

// Split toning: cool shadows, warm highlights, saturation and a soft vignette.
const char* kToneFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform float uStrength;
uniform float uWarmth;
uniform float uSaturation;
uniform float uVignette;
out vec4 fragColor;
void main() {
  vec3 c = texture(uTex, vUv).rgb;
  float l = dot(c, vec3(0.299, 0.587, 0.114));
  vec3 toned = c + mix(vec3(-0.03, 0.0, 0.05), vec3(0.05, 0.02, -0.04), l) * uWarmth;
  toned = mix(vec3(l), toned, uSaturation);
  vec2 d = vUv - 0.5;
  toned *= 1.0 - dot(d, d) * uVignette * 1.2;
  fragColor = vec4(mix(c, clamp(toned, 0.0, 1.0), uStrength), 1.0);
}
)";

// Screen filters of the game's painted look, one pass each. Parameters are
// vec4 uniforms (a float in .x) set by name; the picture is uTex.
const char* kWobbleFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform sampler2D _WobbTex;
uniform vec4 _WobbScale;
uniform vec4 _WobbPower;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec2 aspect = vec2(uTexel.y / uTexel.x, 1.0);
  vec2 w = texture(_WobbTex, vUv * aspect * _WobbScale.x).rg - 0.5;
  fragColor = vec4(texture(uTex, vUv + w * _WobbPower.x).rgb, 1.0);
}
)";

// Pigment pooling: darker where the colour changes, a little bleeding inside.
const char* kEdgeFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 _EdgeSize;
uniform vec4 _EdgePower;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec2 d = uTexel * _EdgeSize.x;
  vec3 c = texture(uTex, vUv).rgb;
  vec3 l = texture(uTex, vUv - vec2(d.x, 0.0)).rgb, r = texture(uTex, vUv + vec2(d.x, 0.0)).rgb;
  vec3 b = texture(uTex, vUv - vec2(0.0, d.y)).rgb, t = texture(uTex, vUv + vec2(0.0, d.y)).rgb;
  vec3 grad = abs(r - l) + abs(t - b);
  float edge = clamp(dot(grad, vec3(0.333)) * _EdgePower.x, 0.0, 1.0);
  vec3 soft = mix(c, (l + r + b + t + c) * 0.2, 0.5);
  vec3 pooled = soft * (1.0 - edge * 0.35) - vec3(0.02, 0.03, 0.0) * edge;
  fragColor = vec4(clamp(pooled, 0.0, 1.0), 1.0);
}
)";

// Paper: the grain darkens the colour as pigment sinks into the fibres.
const char* kPaperFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform sampler2D _PaperTex;
uniform vec4 _PaperScale;
uniform vec4 _PaperPower;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec2 aspect = vec2(uTexel.y / uTexel.x, 1.0);
  float grain = texture(_PaperTex, vUv * aspect * _PaperScale.x).r;
  vec3 c = texture(uTex, vUv).rgb;
  vec3 paper = c * mix(1.0, 0.82 + 0.3 * grain, _PaperPower.x);
  fragColor = vec4(clamp(paper, 0.0, 1.0), 1.0);
}
)";

// Warm toward the light, cool away from it: the side of the picture the light
// comes from and the bright parts lean warm, the rest cool.
const char* kLightToneFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 _ColorWarm;
uniform vec4 _ColorCool;
uniform vec4 _TonePower;
uniform vec4 _LightDir;
out vec4 fragColor;
void main() {
  vec3 c = texture(uTex, vUv).rgb;
  float l = dot(c, vec3(0.299, 0.587, 0.114));
  vec2 toLight = _LightDir.xy;
  float side = dot(vUv - 0.5, length(toLight) > 0.001 ? normalize(toLight) : vec2(0.0));
  float k = clamp(l * 0.8 + side * 0.5 + 0.1, 0.0, 1.0);
  vec3 tint = mix(_ColorCool.rgb, _ColorWarm.rgb, smoothstep(0.0, 1.0, k));
  vec3 toned = mix(c, c * tint * 2.0, 0.5);
  fragColor = vec4(mix(c, clamp(toned, 0.0, 1.0), clamp(_TonePower.x, 0.0, 1.0)), 1.0);
}
)";

}  // namespace

const std::vector<ShaderSource>& ShaderSource::All() {
  // Built on the first call and constant afterwards, so pointers and references into it stay valid
  // between calls. The rows with kFullscreenVertex read no vertex attributes: three vertices are
  // enough to draw them.
  static const std::vector<ShaderSource> all = {
      {"toon", kMeshVertex, kToonFragment},
      {"unlit", kMeshVertex, kUnlitFragment},
      {"softDisc", kMeshVertex, kSoftDiscFragment},
      {"ui", kUiVertex, kUiFragment},
      {"copy", kFullscreenVertex, kCopyFragment},
      {"waterColor", kFullscreenVertex, kWaterColorFragment},
      {"tone", kFullscreenVertex, kToneFragment},
      {"fxWaterColorWobble", kFullscreenVertex, kWobbleFragment},
      {"fxWaterColorEdge", kFullscreenVertex, kEdgeFragment},
      {"fxWaterColorPaper", kFullscreenVertex, kPaperFragment},
      {"fxLightTone", kFullscreenVertex, kLightToneFragment},
  };
  return all;
}

// The match is exact and case-sensitive. Null means an unknown name, which lets a caller test for
// a shader without ending the program.
const ShaderSource* ShaderSource::Find(std::string_view name) {
  for (const auto& s : All()) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// For names that must exist: a missing one ends the program, so callers need no check.
const ShaderSource& ShaderSource::Get(std::string_view name) {
  if (const ShaderSource* s = Find(name)) return *s;
  // A string_view need not end in a zero byte, so the length is passed along, as the int that
  // printf expects.
  std::fprintf(stderr, "no shader named %.*s\n", static_cast<int>(name.size()), name.data());
  std::abort();
}

// The bodies above carry no #version line, so each must go through here before it can be compiled
// for either dialect.
std::string ComposeShader(std::string_view body, ShaderStage stage, ShaderDialect dialect) {
  std::string out;
  if (dialect == ShaderDialect::desktopGL33) {
    out = "#version 330 core\n";
  } else {
    // GLSL ES requires #version on the very first line and gives fragment shaders no default float
    // precision, so both are set ahead of the body.
    out = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    // Samplers default to lowp in GLSL ES. The vertex bodies here sample no textures, so only
    // fragment shaders need the raise.
    if (stage == ShaderStage::fragment) out += "precision mediump sampler2D;\n";
  }
  out += body;
  return out;
}

}  // namespace eng
