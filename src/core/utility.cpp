/*
 * Stateless helpers for splitting text, picking digits, measuring headings and blending colours;
 * GetFloatValue_FromCutText builds on the splitter and PaintMeshColor on the colour blend.
 */
#include "core/utility.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/mesh.h"

std::vector<std::string> utility::GetWord_FromText(const std::string& _string,
                                                   const std::string& _cutWord) {
  std::vector<std::string> out(1);
  for (char ch : _string) {
    if (_cutWord.size() == 1 && ch == _cutWord[0]) {
      out.emplace_back();
    } else {
      out.back() += ch;
    }
  }
  return out;
}

// Matches may overlap, since the search resumes one character on: "aa" occurs three times in
// "aaaa".
int utility::GetWordCount_FromText(const std::string& _text, const std::string& _cutWord) {
  if (_cutWord.empty()) return 0;
  int count = 0;
  for (size_t pos = _text.find(_cutWord); pos != std::string::npos;
       pos = _text.find(_cutWord, pos + 1)) {
    ++count;
  }
  return count;
}

// A piece with no leading number reads as 0, so "1,,3" cut at "," gives 1, 0, 3.
std::vector<float> utility::GetFloatValue_FromCutText(const std::string& _string,
                                                      const std::string& _cutWord) {
  std::vector<float> out;
  for (const std::string& piece : GetWord_FromText(_string, _cutWord)) {
    // strtof with the C locale: "." is always the decimal point.
    out.push_back(std::strtof(piece.c_str(), nullptr));
  }
  return out;
}

int utility::GetOneValue_FromValue(int num, int line) {
  for (int i = 0; i < line; ++i) num /= 10;
  return num % 10;
}

float utility::GetAngleY_From2Point(const eng::Vec3& from, const eng::Vec3& to) {
  // Adding 180 turns atan2's signed range into 0 to 360: a step along +X gives -90, so 90.
  return std::atan2(from.x - to.x, from.z - to.z) * 57.29578f + 180.0f;
}

eng::Color utility::GetColor_FromGradationColor(const eng::Color& s, const eng::Color& e, float r) {
  return {s.r + (e.r - s.r) * r, s.g + (e.g - s.g) * r, s.b + (e.b - s.b) * r,
          s.a + (e.a - s.a) * r};
}

void utility::PaintMeshColor(eng::MeshFilter* meshFilter, const eng::Color& _color,
                             PaintColorType) {
  if (!meshFilter) return;
  eng::Mesh* mesh = meshFilter->mesh();
  // Alpha is blended too: red at alpha 0.25 becomes (1, 0.75, 0.75, 0.8125).
  const eng::Color c = GetColor_FromGradationColor({1, 1, 1, 1}, _color, _color.a);
  mesh->colors.assign(mesh->positions.size(), c);
  mesh->RecalculateBounds();
}
