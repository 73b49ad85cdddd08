/*
 * Hides a fence panel's end pole on each side where the neighbouring point carries the same name
 * as its own. Start turns the point's facing into the two neighbours at the panel's right and
 * left, then switches each pole by the result.
 */
#include "blocks/terrain/block_fence.h"

#include "blocks/terrain/point_fence.h"
#include "engine/core/object.h"

void block_fence::Start() {
  BaseStart();
  // With no owner, or one that is not a point_fence, both flags stay false and both poles show.
  auto* point = dynamic_cast<point_fence*>(pointOwner);
  bool continuesR = false, continuesL = false;
  if (point) {
    const std::string& self = point->pointName;
    // The fence's right-hand side in world terms, by the way it faces.
    switch (point->forwardType) {
      // Facing right, the panel's own right hand lies towards back and its left towards forward.
      case point_fence::right:
        continuesR = point->pointName_back == self;
        continuesL = point->pointName_forward == self;
        break;
      case point_fence::left:
        continuesR = point->pointName_forward == self;
        continuesL = point->pointName_back == self;
        break;
      case point_fence::forward:
        continuesR = point->pointName_right == self;
        continuesL = point->pointName_left == self;
        break;
      case point_fence::back:
        continuesR = point->pointName_left == self;
        continuesL = point->pointName_right == self;
        break;
    }
  }
  if (eng::Object* pole = object()->FindChild("model/pole_R")) pole->SetActive(!continuesR);
  if (eng::Object* pole = object()->FindChild("model/pole_L")) pole->SetActive(!continuesL);
}
