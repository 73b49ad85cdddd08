// A soft round shadow on the first collider below the object (characters,
// balls): cheaper and calmer than real shadows at this scale.
#pragma once

#include "engine/core/component.h"

namespace eng {

class BlobShadow : public Component {
 public:
  float radius = 0.4f;
  float opacity = 0.5f;
  float maxDistance = 6;  // the blob fades out toward this height
};

}  // namespace eng
