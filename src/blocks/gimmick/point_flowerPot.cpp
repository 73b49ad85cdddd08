/*
 * Builds the pot and adds it to the flower breaker when the scene holds that event; without the
 * event object or its component, the pot is just not added.
 */
#include "blocks/gimmick/point_flowerPot.h"

#include "blocks/gimmick/block_flowerPot.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "events/puzzleEvent_bugFlowerBreaker.h"

void point_flowerPot::Fix() {
  CreateBlock(kBlockPath);
  auto* pot = block ? block->GetComponent<block_flowerPot>() : nullptr;
  if (!pot) return;
  // The flower-breaker insects close every pot of the stage.
  if (eng::Object* event = eng::Scene::Find("SET_bugFlowerBreaker")) {
    if (auto* breaker = event->GetComponent<puzzleEvent_bugFlowerBreaker>()) {
      breaker->AddFlowerPot(pot);
    }
  }
}
