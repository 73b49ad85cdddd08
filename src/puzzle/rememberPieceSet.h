// A decorative swarm of flying pieces: made at a radius of 30 around the
// origin, pulled back toward it, the whole set turning slowly.
#pragma once

#include <string>

#include "engine/core/component.h"

class rememberPieceSet : public eng::Component {
 public:
  int pieceLength = 0;
  std::string pieceAsset;  // template of one piece (carries a rememberPiece)

  void Start() override;
  void Update() override;
};
