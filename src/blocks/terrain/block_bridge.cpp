/*
 * Translates the point's world-side connection flags into ahead and behind of the plank, then
 * hides the end piece on each connected side. Without a pointOwner both ends are shown.
 */
#include "blocks/terrain/block_bridge.h"

#include <cmath>

#include "engine/core/object.h"
#include "stage/pointBase.h"

void block_bridge::Start() {
  canPass = false;
  bool ahead = false, behind = false;
  if (pointOwner) {
    const eng::Vec3 f = object()->forward();
    const pointBase& p = *pointOwner;
    // The larger horizontal component picks the axis. Facing -z, ahead reads isConnect_back and
    // behind reads isConnect_forward.
    if (std::abs(f.z) >= std::abs(f.x)) {
      ahead = f.z > 0 ? p.isConnect_forward : p.isConnect_back;
      behind = f.z > 0 ? p.isConnect_back : p.isConnect_forward;
    } else {
      ahead = f.x > 0 ? p.isConnect_right : p.isConnect_left;
      behind = f.x > 0 ? p.isConnect_left : p.isConnect_right;
    }
  }
  if (eng::Object* end = object()->FindChild("model/unConnect_R")) end->SetActive(!behind);
  if (eng::Object* end = object()->FindChild("model/unConnect_L")) end->SetActive(!ahead);
}
