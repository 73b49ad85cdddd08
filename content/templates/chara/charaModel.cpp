/*
 * Builds a character's figure from tinted balls, cones and discs, merged into one mesh each for
 * body, head, arm and leg. Build picks the mesh set by kind, MeshesOf makes that set on first use
 * and keeps it for later figures, and Joint hangs each mesh on an object at its rest pose from
 * charaRig. Pieces are placed in the space of their own joint, so the offsets here and the rest
 * table have to change together.
 */
#include "charaModel.h"

#include <memory>

#include "../block/deco/decoStyle.h"
#include "charaRig.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"

namespace {

using eng::Color;
using eng::Vec3;
using Piece = decoStyle::Piece;

const eng::Mesh& Ball() {
  static const auto m = eng::Primitives::Sphere(0.5f, 14);
  return *m;
}
const eng::Mesh& Cone() {
  static const auto m = eng::Primitives::Cone(0.5f, 1, 14);
  return *m;
}
const eng::Mesh& Disc() {
  static const auto m = eng::Primitives::Cylinder(0.5f, 1, 16);
  return *m;
}

// The palettes are filled by position, so reordering these fields would swap colours without a
// compile error.
struct Palette {
  Color skin, skinDark, face, eye, shine, cheek;
};

// Eyes, shine and cheeks on a head of radius `r` centred at `c`.
void Face(eng::Mesh& m, Vec3 c, float r, const Palette& p) {
  // Offsets grow with `r` but the pieces keep a fixed size. With r = 0.22 the eyes sit at x =
  // ±0.079, y = 0.022, z = 0.189 from the centre, just under the surface, and their thickness
  // makes them show.
  for (float side : {-1.0f, 1.0f}) {
    decoStyle::Add(m, Ball(),
                   {c + Vec3(side * 0.36f * r, 0.1f * r, 0.86f * r), {}, {0.11f, 0.15f, 0.07f}},
                   p.eye);
    // The shift of -0.012 is not multiplied by `side`, so both highlights move the same way, as if
    // lit by one lamp, instead of mirroring each other.
    decoStyle::Add(m, Ball(),
                   {c + Vec3(side * 0.32f * r - 0.012f, 0.17f * r, 0.93f * r), {}, Vec3(0.035f)},
                   p.shine);
    // Each cheek is turned 35 degrees outward, so the flattened ball lies along the curve of the
    // head.
    decoStyle::Add(
        m, Ball(),
        {c + Vec3(side * 0.6f * r, -0.2f * r, 0.74f * r), {0, side * 35, 0}, {0.11f, 0.06f, 0.04f}},
        p.cheek);
  }
}

// Call this after the last piece has been added, so that the bounds cover the whole mesh.
std::shared_ptr<eng::Mesh> Finish(std::shared_ptr<eng::Mesh> m) {
  m->RecalculateBounds();
  return m;
}

// kolu: round and warm, with bear ears and a sprout.
struct Kolu {
  static constexpr Palette kP{{0.98f, 0.58f, 0.22f}, {0.86f, 0.42f, 0.14f}, {1.0f, 0.92f, 0.76f},
                              {0.16f, 0.10f, 0.10f}, {1.0f, 1.0f, 1.0f},    {1.0f, 0.55f, 0.55f}};
  static std::shared_ptr<eng::Mesh> Body() {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, Ball(), {{0, 0.12f, 0}, {}, {0.38f, 0.34f, 0.34f}}, kP.skinDark, kP.skin);
    decoStyle::Add(*m, Ball(), {{0, 0.1f, 0.12f}, {}, {0.24f, 0.22f, 0.12f}}, kP.face);
    // A round tail for the view from behind.
    decoStyle::Add(*m, Ball(), {{0, 0.02f, -0.17f}, {}, Vec3(0.1f)}, kP.face);
    return Finish(m);
  }
  static std::shared_ptr<eng::Mesh> Head() {
    auto m = std::make_shared<eng::Mesh>();
    // The head's centre lies above its joint, so turning the joint tilts the head from the neck
    // and not about its middle.
    const Vec3 c{0, 0.17f, 0};
    decoStyle::Add(*m, Ball(), {c, {}, {0.48f, 0.43f, 0.44f}}, kP.skinDark, kP.skin);
    decoStyle::Add(*m, Ball(), {c + Vec3(0, -0.05f, 0.14f), {}, {0.3f, 0.2f, 0.14f}}, kP.face);
    // 0.22 is half the head's depth of 0.44; resize the two together or the face sinks in or
    // floats off.
    Face(*m, c, 0.22f, kP);
    for (float side : {-1.0f, 1.0f}) {
      decoStyle::Add(
          *m, Ball(),
          {c + Vec3(side * 0.16f, 0.17f, -0.01f), {0, 0, side * -20}, {0.13f, 0.13f, 0.08f}},
          kP.skin);
      // The inner ear is thinner but set further forward: its front reaches z = 0.045 against 0.03
      // for the outer ear, so it shows as a patch in front.
      decoStyle::Add(
          *m, Ball(),
          {c + Vec3(side * 0.16f, 0.17f, 0.03f), {0, 0, side * -20}, {0.07f, 0.07f, 0.03f}},
          kP.cheek);
    }
    // A two-leaf sprout on the crown.
    const Color stem{0.30f, 0.62f, 0.26f}, leaf{0.52f, 0.86f, 0.36f};
    // The stem spans 0.20 to 0.28 above the centre while the crown is at 0.215, so its foot is
    // sunk in the head and leaves no gap.
    decoStyle::Add(*m, Disc(), {c + Vec3(0, 0.24f, 0), {}, {0.02f, 0.08f, 0.02f}}, stem);
    for (float side : {-1.0f, 1.0f}) {
      decoStyle::Add(*m, Ball(),
                     {c + Vec3(side * 0.045f, 0.29f, 0), {0, 0, side * -50}, {0.05f, 0.1f, 0.03f}},
                     stem, leaf);
    }
    return Finish(m);
  }
  // The ball hangs below the origin, from 0.03 down to -0.17, so the limb swings from the
  // shoulder. One mesh serves both sides, so it has to stay symmetric in X.
  static std::shared_ptr<eng::Mesh> Arm() {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, Ball(), {{0, -0.07f, 0}, {}, {0.1f, 0.2f, 0.1f}}, kP.skinDark, kP.skin);
    return Finish(m);
  }
  static std::shared_ptr<eng::Mesh> Leg() {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, Ball(), {{0, -0.05f, 0}, {}, {0.12f, 0.16f, 0.12f}}, kP.skinDark);
    // The foot's underside is at -0.145 and the leg joint rests 0.14 above the model's pivot,
    // which puts the sole almost exactly on the floor. It is pushed toward +Z, the front.
    decoStyle::Add(*m, Ball(), {{0, -0.11f, 0.03f}, {}, {0.13f, 0.07f, 0.17f}},
                   {0.55f, 0.32f, 0.2f});
    return Finish(m);
  }
};

// sefi: slim and cool, a robe and a tall star-tipped hat.
struct Sefi {
  static constexpr Palette kP{{1.0f, 0.88f, 0.80f},  {0.94f, 0.76f, 0.68f}, {1.0f, 0.92f, 0.86f},
                              {0.12f, 0.12f, 0.22f}, {1.0f, 1.0f, 1.0f},    {1.0f, 0.58f, 0.62f}};
  static constexpr Color kRobe{0.30f, 0.56f, 0.96f}, kRobeDark{0.18f, 0.34f, 0.74f};
  static constexpr Color kTrim{1.0f, 0.84f, 0.32f}, kHat{0.20f, 0.28f, 0.66f};
  static std::shared_ptr<eng::Mesh> Body() {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, Cone(), {{0, 0.1f, 0}, {}, {0.34f, 0.36f, 0.34f}}, kRobeDark, kRobe);
    // The robe's cone spans -0.08 to 0.28, so this trim sits on its hem.
    decoStyle::Add(*m, Disc(), {{0, -0.075f, 0}, {}, {0.35f, 0.03f, 0.35f}}, kTrim);
    decoStyle::Add(*m, Ball(), {{0, 0.24f, 0}, {}, {0.2f, 0.07f, 0.2f}}, kTrim);
    // A short cape with a star clasp, seen from behind.
    decoStyle::Add(*m, Cone(), {{0, 0.12f, -0.06f}, {-12, 0, 0}, {0.3f, 0.3f, 0.22f}}, kHat,
                   kRobeDark);
    decoStyle::Add(*m, Ball(), {{0, 0.22f, -0.12f}, {}, Vec3(0.06f)}, kTrim);
    return Finish(m);
  }
  static std::shared_ptr<eng::Mesh> Head() {
    auto m = std::make_shared<eng::Mesh>();
    const Vec3 c{0, 0.16f, 0};
    decoStyle::Add(*m, Ball(), {c, {}, {0.38f, 0.37f, 0.37f}}, kP.skinDark, kP.skin);
    // The face is set a little below the head's centre, which leaves room for the fringe and the
    // hat brim.
    Face(*m, c + Vec3(0, -0.02f, 0), 0.19f, kP);
    // Hair: the back of the head, the fringe and side locks under the hat.
    decoStyle::Add(*m, Ball(), {c + Vec3(0, 0.02f, -0.06f), {}, {0.4f, 0.37f, 0.32f}},
                   {0.26f, 0.30f, 0.52f});
    decoStyle::Add(*m, Ball(), {c + Vec3(0, 0.09f, -0.02f), {-10, 0, 0}, {0.41f, 0.22f, 0.38f}},
                   {0.26f, 0.30f, 0.52f});
    for (float side : {-1.0f, 1.0f}) {
      decoStyle::Add(*m, Ball(), {c + Vec3(side * 0.16f, -0.04f, -0.03f), {}, {0.09f, 0.2f, 0.12f}},
                     {0.26f, 0.30f, 0.52f});
    }
    decoStyle::Add(*m, Disc(), {c + Vec3(0, 0.15f, -0.01f), {-8, 0, 0}, {0.5f, 0.03f, 0.5f}}, kHat);
    decoStyle::Add(*m, Cone(), {c + Vec3(0, 0.33f, -0.05f), {-16, 0, 0}, {0.3f, 0.38f, 0.3f}}, kHat,
                   kRobe);
    // The star is placed by hand on the hat's tip: half the cone's 0.38 height, leaned back 16
    // degrees, leads from (0.33, -0.05) in Y and Z to about (0.51, -0.10). Changing the hat's
    // height or tilt means moving the star too.
    decoStyle::Add(*m, Ball(), {c + Vec3(0, 0.52f, -0.11f), {}, Vec3(0.09f)}, kTrim);
    return Finish(m);
  }
  static std::shared_ptr<eng::Mesh> Arm() {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, Ball(), {{0, -0.06f, 0}, {}, {0.09f, 0.2f, 0.09f}}, kRobeDark, kRobe);
    // The hand is centred where the sleeve ends, at -0.16, so its lower half shows.
    decoStyle::Add(*m, Ball(), {{0, -0.16f, 0}, {}, Vec3(0.07f)}, kP.skin);
    return Finish(m);
  }
  static std::shared_ptr<eng::Mesh> Leg() {
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, Ball(), {{0, -0.05f, 0}, {}, {0.09f, 0.14f, 0.09f}}, {0.16f, 0.18f, 0.36f});
    decoStyle::Add(*m, Ball(), {{0, -0.11f, 0.03f}, {}, {0.11f, 0.07f, 0.16f}},
                   {0.42f, 0.26f, 0.2f});
    return Finish(m);
  }
};

struct Meshes {
  std::shared_ptr<eng::Mesh> body, head, arm, leg;
};

// Each character type gets its own static set. All figures of a kind share these meshes, so
// altering one at run time would alter them all.
template <class K>
const Meshes& MeshesOf() {
  static const Meshes m{K::Body(), K::Head(), K::Arm(), K::Leg()};
  return m;
}

// `path` is the full key into the rest table, while the object is named by the last segment:
// "model/body/armL" gives "armL". The parent must be the object for the rest of the path, since
// rest poses are local to it.
eng::Object* Joint(eng::Object* parent, const char* path, const std::shared_ptr<eng::Mesh>& mesh) {
  const std::string p(path);
  eng::Object* o = decoStyle::Part(parent, p.substr(p.rfind('/') + 1), mesh);
  const charaRig::Pose& rest = charaRig::Rest(path);
  o->SetLocalPosition(rest.position);
  o->SetLocalEulerAngles(rest.euler);
  return o;
}

}  // namespace

eng::Object* charaModel::Build(eng::Object* anchor, Kind kind) {
  const Meshes& m = kind == Kind::kolu ? MeshesOf<Kolu>() : MeshesOf<Sefi>();
  eng::Object* model = eng::Object::Create("model", anchor);
  model->SetLocalPosition(charaRig::Rest(kModel).position);
  // The legs hang on the model and not on the body, so a body that leans or bobs leaves the feet
  // in place. Head and arms are children of the body and follow it. This nesting has to match the
  // joint paths in the header.
  Joint(model, kLegL, m.leg);
  Joint(model, kLegR, m.leg);
  eng::Object* body = Joint(model, kBody, m.body);
  Joint(body, kHead, m.head);
  Joint(body, kArmL, m.arm);
  Joint(body, kArmR, m.arm);
  return model;
}
