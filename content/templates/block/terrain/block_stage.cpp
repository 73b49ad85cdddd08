// "block/stage/block_stage_<theme>": one terrain cell of each theme. A solid
// cell whose visible meshes carry the tag "StageBlock", so the registry's
// combiner merges the whole static ground. Vertex-mesh themes have the
// variants "top", "middle" and "bottom"; octant themes the eight "parts_xyz"
// with their five pieces. Every theme has the six free-face decorations.
#include <memory>
#include <string>

#include "blocks/terrain/block_stage_8parts.h"
#include "blocks/terrain/block_stage_mesh.h"
#include "blocks/terrain/point_stage.h"
#include "content/templates/block/terrain/terrainDecorations.h"
#include "content/templates/block/terrain/terrainMeshes.h"
#include "content/templates/block/terrain/terrainPalette.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/resources/resources.h"

namespace {

using Mesh = std::shared_ptr<eng::Mesh>;

// Meshes of one theme, made once and shared by every block of it.
struct ThemeMeshes {
  // Indexed by variant. A theme fills either this or the octants, depending on its blockKind; the
  // other stays null.
  Mesh cell[3];
  // Indexed by x, y and z half, then by piece in the order of kPieces.
  Mesh octant[2][2][2][5];
  Mesh up, side, down;
};

// This order is the last index of ThemeMeshes::octant. The same strings choose the mesh to make
// and name the child object that shows it.
const char* const kPieces[5] = {block_stage_8parts::body, block_stage_8parts::corner,
                                block_stage_8parts::sideX, block_stage_8parts::sideY,
                                block_stage_8parts::sideZ};

const ThemeMeshes& MeshesOf(int theme) {
  // Filled theme by theme when a block first needs it. The index isn't checked, so theme must lie
  // between 0 and kTypeCount - 1.
  static std::unique_ptr<ThemeMeshes> cache[point_stage::kTypeCount];
  if (!cache[theme]) {
    const terrainPalette& p = terrainPalette::Of(theme);
    auto m = std::make_unique<ThemeMeshes>();
    if (p.blockKind == terrainPalette::kind::mesh) {
      for (int v = 0; v < 3; ++v) {
        // The loop counter doubles as the enum value, so the enum's order has to match the names
        // "top", "middle" and "bottom" in Build.
        m->cell[v] = terrainMeshes::Cell(static_cast<block_stage_3cube::type>(v), p);
      }
    } else {
      for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 5; ++k) {
          // The three bits of i are x, y and z: i = 5 is binary 101, so x = 1, y = 0 and z = 1.
          // Build unpacks them in the same way and names that octant "parts_101".
          m->octant[i >> 2][(i >> 1) & 1][i & 1][k] =
              terrainMeshes::Octant(i >> 2, (i >> 1) & 1, i & 1, kPieces[k], p);
        }
      }
    }
    m->up = terrainDecorations::Make(p.up, p);
    m->side = terrainDecorations::Make(p.side, p);
    m->down = terrainDecorations::Make(p.down, p);
    // Stored only when all its meshes are made. The entry is never replaced afterwards, so the
    // returned reference stays valid.
    cache[theme] = std::move(m);
  }
  return *cache[theme];
}

eng::Material Ground() {
  eng::Material m;
  m.shading = eng::Material::Shading::toon;
  return m;
}

eng::Material Glow() {
  eng::Material m;
  m.shading = eng::Material::Shading::unlit;
  return m;
}

eng::Object* Drawn(const std::string& name, eng::Object* parent, Mesh mesh,
                   const eng::Material& material) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->SetTag("StageBlock");
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>(std::vector<eng::Material>{material});
  return o;
}

void AddDecorations(eng::Object* block, const terrainPalette& p, const ThemeMeshes& m) {
  struct Face {
    const char* name;
    eng::Vec3 position, euler;  // turns +Y out of the face
    const Mesh* mesh;
  };
  // The positions are the face centres of a unit cell. A turn of 90 degrees about X takes +Y to
  // +Z, and one of -90 about Z takes it to +X. The four sides share one mesh and differ only in
  // this turn.
  const Face faces[] = {{"sub_up", {0, 0.5f, 0}, {0, 0, 0}, &m.up},
                        {"sub_forward", {0, 0, 0.5f}, {90, 0, 0}, &m.side},
                        {"sub_right", {0.5f, 0, 0}, {0, 0, -90}, &m.side},
                        {"sub_back", {0, 0, -0.5f}, {-90, 0, 0}, &m.side},
                        {"sub_left", {-0.5f, 0, 0}, {0, 0, 90}, &m.side},
                        {"sub_down", {0, -0.5f, 0}, {180, 0, 0}, &m.down}};
  for (const Face& f : faces) {
    eng::Object* sub = eng::Object::Create(f.name, block);
    sub->SetLocalPosition(f.position);
    sub->SetLocalEulerAngles(f.euler);
    // Themes with glowing decorations use an unlit material, so their colours don't darken in
    // shadow.
    Drawn("object", sub, *f.mesh, p.glowingDeco ? Glow() : Ground());
    // Only the outer object is switched off. Its "object" child stays active, so activating the
    // face is enough to show the decoration.
    sub->SetActive(false);
  }
}

// Hands the palette's colours to the block's component field by field; a colour added to both
// types reaches the block only if it is also copied here.
void CopyColours(block_stage_mesh& b, const terrainPalette& p) {
  b.gradationColorTop = p.gradationTop;
  b.gradationColorCenter = p.gradationCenter;
  b.gradationColorBottom = p.gradationBottom;
  b.randomColorTopA = p.randomTopA;
  b.randomColorTopB = p.randomTopB;
  b.randomColorCenterA = p.randomCenterA;
  b.randomColorCenterB = p.randomCenterB;
  b.randomColorBottomA = p.randomBottomA;
  b.randomColorBottomB = p.randomBottomB;
  b.randomColorSideA = p.randomSideA;
  b.randomColorSideB = p.randomSideB;
  b.bakeShadowColorTop = p.shadowTop;
  b.bakeShadowColorSide = p.shadowSide;
}

eng::Object* Build(eng::Object* parent, int theme) {
  const terrainPalette& p = terrainPalette::Of(theme);
  const ThemeMeshes& m = MeshesOf(theme);
  eng::Object* o =
      eng::Object::Create(std::string("block_stage_") + point_stage::kTypeNames[theme], parent);
  // The collider fills the whole cell and sits on the root, so collision doesn't depend on which
  // variant, piece or decoration is visible.
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  if (p.blockKind == terrainPalette::kind::mesh) {
    CopyColours(*o->AddComponent<block_stage_mesh>(), p);
    const char* const variants[3] = {"top", "middle", "bottom"};
    // All three variants are created active; choosing between them is left to the block.
    for (int v = 0; v < 3; ++v) Drawn(variants[v], o, m.cell[v], Ground());
  } else {
    o->AddComponent<block_stage_8parts>();
    for (int i = 0; i < 8; ++i) {
      const int x = i >> 2, y = (i >> 1) & 1, z = i & 1;
      eng::Object* octant = eng::Object::Create(
          "parts_" + std::to_string(x) + std::to_string(y) + std::to_string(z), o);
      // Eight octants with five pieces each make 40 drawn objects per block, all pointing to the
      // theme's shared meshes.
      for (int k = 0; k < 5; ++k) Drawn(kPieces[k], octant, m.octant[x][y][z][k], Ground());
    }
  }
  AddDecorations(o, p, m);
  return o;
}

// The global instance registers one template per theme during static initialisation. Meshes aren't
// built here but on the first Build of a theme.
struct Registrar {
  Registrar() {
    for (int theme = 0; theme < point_stage::kTypeCount; ++theme) {
      eng::Resources::Register(point_stage::BlockPath(theme),
                               [theme](eng::Object* parent) { return Build(parent, theme); });
    }
  }
} reg;

}  // namespace
