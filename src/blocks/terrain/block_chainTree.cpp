/*
 * Grows a tree by copying one segment repeatedly, each placed from the one before, and sets the
 * crown on the last. When swinging is on, Start links the pieces into a parent chain and records
 * their resting angles, which Update then offsets with a travelling sine wave.
 */
#include "blocks/terrain/block_chainTree.h"

#include <cmath>

#include "blocks/terrain/decoPieces.h"
#include "core/utility.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"

namespace {

void PaintModel(eng::Object* segment, const eng::Color& color) {
  if (eng::Object* model = segment->FindChild("model")) {
    utility::PaintMeshColor(model->GetComponent<eng::MeshFilter>(), color);
  }
}

}  // namespace

void block_chainTree::Start() {
  BaseStart();
  canPass = false;
  const eng::Vec3 p = object()->position() + deltaFirstPosition;
  if (bottomObject) bottomObject->SetPosition(p);
  if (!chainObject) return;
  chainObject->SetPosition(p);
  PaintModel(chainObject, bottomColor);
  createChainObjects = {chainObject};
  for (int i = 1; i < chainLength; ++i) {
    const eng::Object* previous = createChainObjects.back();
    // Spacing shrinks or grows by powers: with defaultRange 1 and chainRangeValue 0.5 the gaps are
    // 0.5, then 0.25. Starting from the previous rotation makes the twist below add up along the
    // chain.
    eng::Object* segment = decoPieces::CopyAt(
        chainObject,
        previous->position() +
            previous->up() * defaultRange * std::pow(chainRangeValue, static_cast<float>(i)),
        previous->rotation());
    segment->SetLocalScale(
        eng::Vec3(defaultScale * std::pow(chainScaleValue, static_cast<float>(i))));
    segment->Rotate(chainRotateValue);
    // The fraction stays below 1: a chainLength of 4 gives 0.25, 0.5 and 0.75 for the copies.
    PaintModel(segment, decoPieces::Gradient(bottomColor, centerColor, topColor,
                                             static_cast<float>(i) / chainLength));
    createChainObjects.push_back(segment);
  }
  // Counted before the crown is appended, so no resting angle is recorded for it.
  const size_t segments = createChainObjects.size();
  if (topObject) {
    topObject->SetPosition(createChainObjects.back()->position());
    topObject->SetRotation(createChainObjects.back()->rotation());
    createChainObjects.push_back(topObject);
  }
  // Leaving here also keeps Update from dividing by a zero swingTime.
  if (swingTime == 0) return;
  for (size_t i = 1; i < createChainObjects.size(); ++i) {
    createChainObjects[i]->SetParent(createChainObjects[i - 1], true);
  }
  // Recorded after parenting, because local angles depend on the parent.
  for (size_t i = 0; i < segments; ++i) {
    createChainObjectFirstRotations.push_back(createChainObjects[i]->localEulerAngles());
  }
  isSwing_ = true;
}

void block_chainTree::Update() {
  if (!isSwing_) return;
  // The phase makes one full turn every swingTime seconds.
  theta_ += 2 * 3.14159265f * eng::Time::deltaTime() / swingTime;
  const int last = static_cast<int>(createChainObjects.size()) - 2;
  for (int i = 1; i <= last && i < static_cast<int>(createChainObjectFirstRotations.size()); ++i) {
    // Each segment lags the one below by 1.5 radians and swings a little wider: segment 2 reaches
    // 1.2 times swingRotateValue.
    const float wave = std::sin(theta_ - 1.5f * i) * (1 + 0.1f * i);
    createChainObjects[i]->SetLocalEulerAngles(createChainObjectFirstRotations[i] +
                                               swingRotateValue * wave);
  }
}
