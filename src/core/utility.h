// Static string, digit, angle and colour helpers shared by the whole game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class MeshFilter;
}

class utility {
 public:
  enum PaintColorType { plus = 0, minus = 1 };

  // Splits at every character equal to the one-character `_cutWord`; a longer
  // separator never matches. Always (separators + 1) pieces.
  static std::vector<std::string> GetWord_FromText(const std::string& _string,
                                                   const std::string& _cutWord);
  static int GetWordCount_FromText(const std::string& _text, const std::string& _cutWord);
  static std::vector<float> GetFloatValue_FromCutText(const std::string& _string,
                                                      const std::string& _cutWord);
  // Decimal digit of `num` at `line` counted from the right (units = 0); 0 past the end.
  static int GetOneValue_FromValue(int num, int line);
  // Heading in degrees (0 along +Z, 90 along +X) of the direction from `from` to `to`.
  static float GetAngleY_From2Point(const eng::Vec3& from, const eng::Vec3& to);
  static eng::Color GetColor_FromGradationColor(const eng::Color& _startColor,
                                                const eng::Color& _endColor, float _rate);
  // Every vertex of the filter's own mesh: white blended toward `_color` by its alpha.
  static void PaintMeshColor(eng::MeshFilter* meshFilter, const eng::Color& _color,
                             PaintColorType _paintColorType = plus);
};
