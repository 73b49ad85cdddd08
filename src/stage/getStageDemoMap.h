// Development tool: scans stage layouts and writes each one's preview map as
// a code line (demoPuzzleData::MapCode), one line per stage, to a CSV file.
// Nothing is built: the layout's point manager is switched off, the points
// only name themselves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "stage/demoPuzzleData.h"

class pointBase;
class pointManager;

class getStageDemoMap : public eng::Component {
 public:
  int stageID_getStart = 0;
  int stageID_getEnd = 0;
  // The layouts to scan; when empty, the catalogue codes of the id range.
  std::vector<std::string> puzzleCodes;
  std::string csvPath;  // LogSave appends here; empty: no file

  std::vector<pointBase*> point;
  pointManager* target_pointManager = nullptr;
  std::vector<std::string> logData;  // one line per layout, "" for a missing one
  std::string stageDemoMapCode;
  demoPuzzleData::Map demoBlockIDSlot{};

  // After the scan: codes without a layout, whether the file was written.
  std::vector<std::string> missingCodes;
  bool isDone = false;
  bool isSaved = false;
  std::string saveError;

  void Start() override;
  eng::Routine CT_GetMap();

  // Preview block id of a placement point; -1 for kinds the preview leaves out.
  static int DemoBlockID(const pointBase& p);
  // The points of a layout's point manager: its children, or grandchildren
  // under a child that is not a point itself (groups).
  static std::vector<pointBase*> CollectPoints(const eng::Object& pointManagerObject);
  // Every slot -1, then each point inside the grid keeps the larger id of its slot.
  static demoPuzzleData::Map BuildMap(const std::vector<pointBase*>& points);
};
