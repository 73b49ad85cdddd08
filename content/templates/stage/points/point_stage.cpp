// Stage files: point_stage stageType=<theme>.
#include "blocks/terrain/point_stage.h"

#include "stage/pointClassRegistry.h"

namespace {

// Copies the class's own name table, so a theme added there is accepted here without a second list
// to keep in step.
std::vector<std::string> ThemeNames() {
  return {std::begin(point_stage::kTypeNames), std::end(point_stage::kTypeNames)};
}

// The names are read once, while the registrar is being constructed at static initialization.
pointClassRegistrar reg(pointClassBuilder<point_stage>("point_stage")
                            .Enum("stageType", &point_stage::stageType, ThemeNames()));

}  // namespace
