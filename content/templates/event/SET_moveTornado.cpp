// "event/SET_moveTornado" and "event/SET_fireFloor": the danger object with
// its next-position marker "dangerObject/deadLine_next"; the tornado has the
// spiral "dangerObject/deadSpiral", the fire the sound "SE_fireFloorUp" and
// the effect "effect_inSide" copied onto caught characters.
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/puzzleEvent_moveTornado.h"

namespace {

using EventType = puzzleManager::EventType;

// A line across the stage (tornado) or a sheet under it (fire), 13 cells wide.
constexpr float kWidth = 13;

eng::Object* BuildTornado(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_moveTornado", parent);
  root->AddComponent<puzzleEvent_moveTornado>()->eventType = EventType::w03_moveTornado;
  auto line = std::make_shared<eng::Mesh>();
  eventShapes::AddBox(*line, {0, 1.5f, 0}, {kWidth, 3, 0.3f}, {0.55f, 0.6f, 0.7f, 0.7f});
  eng::Object* danger = eventShapes::Part(root, "dangerObject", eventShapes::Finish(line));
  danger->SetPosition({0, 0, 7});
  danger->SetActive(false);
  auto marker = std::make_shared<eng::Mesh>();
  eventShapes::AddBox(*marker, {0, 0.05f, 0}, {kWidth, 0.1f, 0.15f}, {0.9f, 0.2f, 0.2f, 0.8f});
  eventShapes::Part(danger, "deadLine_next", eventShapes::Finish(marker))
      ->SetLocalPosition({0, 0, -puzzleEvent_moveTornado::tornadoStep});
  auto spiral = std::make_shared<eng::Mesh>();
  for (int i = 0; i < 6; ++i) {
    const float r = 0.6f + 0.3f * static_cast<float>(i);
    eventShapes::AddBox(*spiral, {r, 0.6f * static_cast<float>(i), 0}, {0.2f, 0.2f, 0.2f},
                        {0.7f, 0.75f, 0.85f});
  }
  eventShapes::Part(danger, "deadSpiral", eventShapes::Finish(spiral))->SetLocalPosition({0, 0, 0});
  return root;
}

eng::Object* BuildFireFloor(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_fireFloor", parent);
  root->AddComponent<puzzleEvent_moveTornado>()->eventType = EventType::w06_fireFloor;
  auto sheet = std::make_shared<eng::Mesh>();
  eventShapes::AddBox(*sheet, {0, 0, 0}, {kWidth, 0.1f, kWidth}, {1.0f, 0.38f, 0.1f, 0.85f});
  eng::Object* danger = eventShapes::Part(root, "dangerObject", eventShapes::Finish(sheet));
  danger->SetPosition({0, -1.5f, 0});
  danger->SetActive(false);
  auto marker = std::make_shared<eng::Mesh>();
  eventShapes::AddBox(*marker, {0, 0, 0}, {kWidth, 0.02f, kWidth}, {1.0f, 0.2f, 0.1f, 0.3f});
  eventShapes::Part(danger, "deadLine_next", eventShapes::Finish(marker))
      ->SetLocalPosition({0, 1, 0});
  eventShapes::Sound(root, "SE_fireFloorUp", "fireFloorUp");
  eventShapes::Effect(root, "effect_inSide")->SetActive(false);
  return root;
}

const eng::TemplateRegistrar kTornado("event/SET_moveTornado", BuildTornado);
const eng::TemplateRegistrar kFire("event/SET_fireFloor", BuildFireFloor);

}  // namespace
