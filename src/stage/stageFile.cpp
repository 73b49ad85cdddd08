// Stage file reader. Sections: tokenizing, the line handlers (header, legend,
// layers and rows, points, groups, event), registration.
#include "stage/stageFile.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/resources/embedded.h"
#include "engine/resources/resources.h"
#include "events/puzzleEventSettings.h"
#include "puzzle/playCode.h"
#include "stage/puzzleData.h"

namespace {

// The order of this list matters: ParseEnum turns a name into a number using the list alone, and
// eventType holds that number. The same goes for the two lists below; the facing number is cast
// straight to stageLayout::Facing.
const std::vector<std::string> kEventTypeNames = {
    "none",          "w00_shootingStar", "w01_rollingBall",
    "w02_overWind",  "w03_moveTornado",  "w04_bugFlowerBreaker",
    "w05_autoOcean", "w06_fireFloor"};
const std::vector<std::string> kCameraModeNames = {"freeze",
                                                   "origin_autoRotate",
                                                   "origin_freeRotate",
                                                   "charaZoom_freeRotate",
                                                   "allCharaZoom_freeRotate",
                                                   "allCharaZoomY_freeRotate",
                                                   "exitStage",
                                                   "clearZoom"};
const std::vector<std::string> kFacingNames = {"forward", "back", "right", "left", "up", "down"};
constexpr int kMaxCharaStartPoints = 5;
// Fields are a dozen cells across; far beyond that the cell arithmetic would
// overflow long before anything could be seen.
constexpr int kMaxCoordinate = 1000;

// Both ends are included: -1000 and 1000 pass, 1001 does not.
bool InRange(int v) {
  return -kMaxCoordinate <= v && v <= kMaxCoordinate;
}

std::string RangeText() {
  return std::to_string(-kMaxCoordinate) + ".." + std::to_string(kMaxCoordinate);
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out;
}

// Splits at blanks; double quotes keep blanks inside a token and are removed.
bool Tokenize(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  std::string token;
  bool inQuotes = false, inToken = false;
  for (char c : line) {
    // A quote also starts a token, so "" yields an empty token instead of nothing. Quotes may sit
    // inside a word: a"b c"d becomes the single token ab cd.
    if (c == '"') {
      inQuotes = !inQuotes;
      inToken = true;
    } else if (!inQuotes && (c == ' ' || c == '\t')) {
      // A token is pushed only if one was started, so runs of blanks produce no empty tokens.
      if (inToken) out.push_back(token);
      token.clear();
      inToken = false;
    } else {
      token += c;
      inToken = true;
    }
  }
  if (inToken) out.push_back(token);
  return !inQuotes;
}

// The code becomes part of the template path, and for embedded stages it must equal the file name,
// so only plain ASCII letters, digits, '_' and '-' pass. An empty code is refused.
bool ValidCode(const std::string& code) {
  if (code.empty()) return false;
  for (char c : code) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A point as written by a legend entry or a point line, before it gets a cell.
struct PointSpec {
  std::string className;
  stageLayout::Facing facing = stageLayout::Facing::forward;
  bool editOnly = false;
  std::vector<pointClassRegistry::Apply> settings;
  bool known = false;
};

// Reads the text in one pass: Run feeds each line to Line, which picks the handler by keyword, and
// Finish does the checks that need the whole file. A fault is recorded and reading goes on, so one
// run reports many faults; the layout may then be only partly filled. The open group, the open
// layer and the legend carry over from line to line, which makes the order of lines significant.
class Reader {
 public:
  Reader(const std::string& file, stageLayout& out, std::vector<stageFile::Error>& errors)
      : file_(file), out_(out), errors_(errors) {}

  void Run(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
      ++lineNo_;
      // getline leaves the '\r' of CRLF files in place, and it would otherwise end up in values
      // and rows.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Line(line);
    }
    // The fault points to the line that opened the group, as the end of the file would not help to
    // find it.
    if (!groupName_.empty()) {
      Fault(groupLine_, "group '" + groupName_ + "' is not closed with 'end'");
    }
    Finish();
  }

 private:
  void Fault(int line, const std::string& fault) { errors_.push_back({file_, line, fault}); }
  void Fault(const std::string& fault) { Fault(lineNo_, fault); }

  void Line(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return;
    // Rows are taken out before Tokenize because their blanks count as columns. '#' starts a
    // comment only as the first non-blank character, so it can still be used as a cell.
    if (line[first] == '|') return Row(line.substr(first + 1));
    std::vector<std::string> t;
    if (!Tokenize(line, t)) return Fault("unclosed '\"'");
    // At least one token exists here, since the line has a non-blank character and its quotes are
    // balanced.
    const std::string& key = t[0];
    if (key == "code" || key == "target" || key == "eventType" || key == "cameraMode" ||
        key == "defaultClockRotate" || key == "isCreateOnly") {
      return Header(key, t);
    }
    if (key == "solution" || key == "demoMap") return TextHeader(key, line, first);
    if (key == "legend") return Legend(t);
    if (key == "layer") return Layer(t);
    if (key == "point") return PointLine(t);
    if (key == "group") return Group(t);
    if (key == "end") return End(t);
    if (key == "event") return Event(t);
    Fault("unknown keyword '" + key + "'");
  }

  // Notes the line of a header's first use; a repeat is refused and the first value stays. The
  // line is noted before the value is checked, so Finish can tell a header with a bad value from
  // one that is absent.
  bool Once(const std::string& key) {
    auto [it, fresh] = headerLines_.emplace(key, lineNo_);
    if (!fresh)
      Fault("'" + key + "' given twice (first on line " + std::to_string(it->second) + ")");
    return fresh;
  }

  // Serves the six keys that Line sends here. The last branch takes isCreateOnly without testing
  // the key, so a new key needs its own branch before it.
  void Header(const std::string& key, const std::vector<std::string>& t) {
    if (t.size() != 2) return Fault("'" + key + "' takes one value");
    if (!Once(key)) return;
    const std::string& v = t[1];
    if (key == "code") {
      // A refused code leaves puzzleCode empty, which makes Finish skip the catalogue checks.
      if (!ValidCode(v))
        return Fault("puzzle code '" + v + "' may hold only letters, digits, '_', '-'");
      out_.puzzleCode = v;
    } else if (key == "target") {
      int n = 0;
      if (!pointClassRegistry::ParseInt(v, n) || n < 0) {
        return Fault("target must be a whole number of steps, got '" + v + "'");
      }
      out_.targetStep = n;
      out_.hasTargetStep = true;
    } else if (key == "eventType") {
      if (!pointClassRegistry::ParseEnum(v, kEventTypeNames, out_.eventType)) {
        Fault("unknown eventType '" + v + "' (one of " + Join(kEventTypeNames) + ")");
      }
    } else if (key == "cameraMode") {
      if (!pointClassRegistry::ParseEnum(v, kCameraModeNames, out_.cameraMode)) {
        Fault("unknown cameraMode '" + v + "' (one of " + Join(kCameraModeNames) + ")");
      }
    } else if (key == "defaultClockRotate") {
      if (!pointClassRegistry::ParseFloat(v, out_.defaultClockRotate)) {
        Fault("defaultClockRotate must be a number of degrees, got '" + v + "'");
      }
    } else if (!pointClassRegistry::ParseBool(v, out_.isCreateOnly)) {
      Fault("isCreateOnly must be true or false, got '" + v + "'");
    }
  }

  // Values that are the rest of the line (play codes).
  void TextHeader(const std::string& key, const std::string& line, size_t first) {
    if (!Once(key)) return;
    // Works on the raw line, not on tokens: the value is what follows the keyword, trimmed at both
    // ends. An absent value becomes an empty string.
    std::string value = line.substr(first + key.size());
    const size_t a = value.find_first_not_of(" \t");
    const size_t b = value.find_last_not_of(" \t");
    value = a == std::string::npos ? "" : value.substr(a, b - a + 1);
    if (value.find_first_of(" \t") != std::string::npos) {
      return Fault("'" + key + "' must not contain blanks");
    }
    playCode::Error error;
    // Only the solution is checked as a play code; demoMap just has to be free of blanks.
    if (key == "solution" && !playCode::Validate(value, &error)) {
      return Fault("solution: " + error.Text());
    }
    (key == "solution" ? out_.answerCode : out_.demoMapCode) = value;
  }

  // Class and settings of a point: tokens from `from` on are "name=value".
  bool Spec(const std::vector<std::string>& t, size_t classAt, size_t from, PointSpec& spec) {
    spec.className = t[classAt];
    const pointClassRegistry::Entry* entry = pointClassRegistry::Find(spec.className);
    if (!entry) {
      Fault("unknown point class '" + spec.className + "'");
      return false;
    }
    spec.known = true;
    // A bad setting clears ok but the loop goes on, so the remaining settings of the line are
    // checked too.
    bool ok = true;
    for (size_t i = from; i < t.size(); ++i) {
      const size_t eq = t[i].find('=');
      // The first '=' splits the token: a=b=c is the setting a with value b=c, and a= has an empty
      // value. A token that starts with '=' has no name and is refused.
      if (eq == std::string::npos || eq == 0) {
        Fault("expected a setting 'name=value', got '" + t[i] + "'");
        ok = false;
        continue;
      }
      const std::string name = t[i].substr(0, eq), value = t[i].substr(eq + 1);
      // facing and editOnly are fields of the point itself and are handled before the lookup, so a
      // class setting registered under either name would not be reached.
      if (name == "facing") {
        int f = 0;
        if (!pointClassRegistry::ParseEnum(value, kFacingNames, f)) {
          Fault("facing must be one of " + Join(kFacingNames) + ", got '" + value + "'");
          ok = false;
        }
        spec.facing = static_cast<stageLayout::Facing>(f);
        continue;
      }
      if (name == "editOnly") {
        if (!pointClassRegistry::ParseBool(value, spec.editOnly)) {
          Fault("editOnly must be true or false, got '" + value + "'");
          ok = false;
        }
        continue;
      }
      const auto& common = pointClassRegistry::CommonSettings();
      // The class's own settings come first; a common setting applies only if the class has none
      // of that name.
      auto it = entry->settings.find(name);
      const pointClassRegistry::Parser* parser = nullptr;
      if (it != entry->settings.end()) {
        parser = &it->second;
      } else if (auto c = common.find(name); c != common.end()) {
        parser = &c->second;
      }
      if (!parser) {
        std::vector<std::string> known;
        for (const auto& [k, p] : entry->settings) known.push_back(k);
        Fault(spec.className + " has no setting '" + name + "'" +
              (known.empty() ? std::string(" (it has none of its own)")
                             : " (settings: " + Join(known) + ")"));
        ok = false;
        continue;
      }
      std::string error;
      // The parser checks the value now and returns an action, which is kept with the point; when
      // it returns none, error holds the reason.
      if (auto apply = (*parser)(value, error)) {
        spec.settings.push_back(std::move(*apply));
      } else {
        Fault("setting '" + name + "' of " + spec.className + ": " + error);
        ok = false;
      }
    }
    return ok;
  }

  void Legend(const std::vector<std::string>& t) {
    if (t.size() < 3) return Fault("expected 'legend CHAR CLASS [settings]'");
    const std::string& ch = t[1];
    if (ch.size() != 1 || ch == "." || ch == "|") {
      return Fault("a legend key is one character other than '.' and '|', got '" + ch + "'");
    }
    if (auto it = legendLines_.find(ch[0]); it != legendLines_.end()) {
      return Fault("legend '" + ch + "' given twice (first on line " + std::to_string(it->second) +
                   ")");
    }
    legendLines_[ch[0]] = lineNo_;
    PointSpec spec;
    // The result is ignored on purpose of the entry below: even a faulty legend is stored, so rows
    // using its character do not each report it as missing. The recorded fault already makes the
    // parse fail.
    Spec(t, 2, 3, spec);
    legend_[ch[0]] = std::move(spec);
  }

  void Layer(const std::vector<std::string>& t) {
    int v[3];
    if (t.size() != 4 || !pointClassRegistry::ParseInt(t[1], v[0]) ||
        !pointClassRegistry::ParseInt(t[2], v[1]) || !pointClassRegistry::ParseInt(t[3], v[2])) {
      // Closing the layer keeps the rows that follow a bad layer line from landing in the previous
      // layer.
      layerOpen_ = false;
      return Fault(
          "expected 'layer Y X Z' with whole numbers (X, Z: cell of the first row's first "
          "character)");
    }
    if (!InRange(v[0]) || !InRange(v[1]) || !InRange(v[2])) {
      layerOpen_ = false;
      return Fault("layer " + t[1] + " " + t[2] + " " + t[3] + " lies outside the range " +
                   RangeText() + " of every coordinate");
    }
    layerOpen_ = true;
    // The line gives Y first, then X and Z. After 'layer 0 -4 4' the third character of the first
    // row is cell (-2, 0, 4), and that of the second row is (-2, 0, 3).
    layerY_ = v[0];
    layerX_ = v[1];
    rowZ_ = v[2];
  }

  void Row(const std::string& cells) {
    if (!layerOpen_) return Fault("a row '|...' needs a 'layer' line before it");
    for (size_t i = 0; i < cells.size(); ++i) {
      const char c = cells[i];
      // Blanks and dots place nothing but still use up a column; a tab counts as one column,
      // whatever its width in an editor.
      if (c == ' ' || c == '.' || c == '\t') continue;
      auto it = legend_.find(c);
      if (it == legend_.end()) {
        Fault("cell '" + std::string(1, c) + "' at column " + std::to_string(i + 1) +
              " is not in the legend (legend lines come before the rows that use them)");
        continue;
      }
      // An unknown class was already reported at its legend line, so its cells are passed over
      // silently.
      if (it->second.known) {
        Add(it->second, {layerX_ + static_cast<int>(i), layerY_, rowZ_});
      }
    }
    --rowZ_;  // the next row is one cell nearer (-Z)
  }

  void PointLine(const std::vector<std::string>& t) {
    if (t.size() < 5) return Fault("expected 'point CLASS X Y Z [settings]'");
    glm::ivec3 cell;
    if (!pointClassRegistry::ParseInt(t[2], cell.x) ||
        !pointClassRegistry::ParseInt(t[3], cell.y) ||
        !pointClassRegistry::ParseInt(t[4], cell.z)) {
      return Fault("cell of a point must be three whole numbers, got '" + t[2] + " " + t[3] + " " +
                   t[4] + "'");
    }
    PointSpec spec;
    // Unlike a legend entry, a point with a faulty setting is not added at all. The range of the
    // cell is checked in Add.
    if (Spec(t, 1, 5, spec)) Add(spec, cell);
  }

  // Common end of rows and point lines: checks range, duplicates and the number of start points,
  // then appends to the current item.
  void Add(const PointSpec& spec, const glm::ivec3& cell) {
    if (!InRange(cell.x) || !InRange(cell.y) || !InRange(cell.z)) {
      return Fault("cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " +
                   std::to_string(cell.z) + ") lies outside the range " + RangeText() +
                   " of every coordinate");
    }
    // The class is part of the key, so different classes may share a cell while the same class may
    // not. cells_ is not cleared between layers or groups, so the check covers the whole file.
    const std::string key = spec.className + "@" + std::to_string(cell.x) + "," +
                            std::to_string(cell.y) + "," + std::to_string(cell.z);
    if (auto [it, fresh] = cells_.emplace(key, lineNo_); !fresh) {
      return Fault("two " + spec.className + " points at cell (" + std::to_string(cell.x) + ", " +
                   std::to_string(cell.y) + ", " + std::to_string(cell.z) + ") (first on line " +
                   std::to_string(it->second) + ")");
    }
    // The counter rises only for start points that passed the duplicate check; the sixth one is
    // refused.
    if (spec.className == "point_charaStartPos" && ++charaStarts_ > kMaxCharaStartPoints) {
      return Fault("more than " + std::to_string(kMaxCharaStartPoints) + " character start points");
    }
    stageLayout::Point p{spec.className, cell, spec.facing, spec.editOnly, spec.settings, lineNo_};
    // Points outside a group go into an unnamed item, and a new one is opened after each named
    // group to keep the file's order. Point, group g with a point, then another point gives the
    // items "", "g", "". Inside a group the last item is the one Group pushed.
    if (groupName_.empty() && (out_.items.empty() || !out_.items.back().name.empty())) {
      out_.items.push_back({});
    }
    out_.items.back().points.push_back(std::move(p));
  }

  void Group(const std::vector<std::string>& t) {
    if (t.size() != 2) return Fault("expected 'group NAME'");
    // The open group stays as it was, so the next 'end' closes the outer group.
    if (!groupName_.empty()) {
      return Fault("groups nest one level only (group '" + groupName_ + "' opened on line " +
                   std::to_string(groupLine_) + " is still open)");
    }
    groupName_ = t[1];
    groupLine_ = lineNo_;
    out_.items.push_back({groupName_, {}});
  }

  void End(const std::vector<std::string>& t) {
    if (t.size() != 1) return Fault("'end' takes no value");
    if (groupName_.empty()) return Fault("'end' without an open group");
    groupName_.clear();
  }

  void Event(const std::vector<std::string>& t) {
    if (t.size() < 3) return Fault("expected 'event KEY VALUE'");
    for (const auto& [k, v] : out_.eventSettings) {
      if (k == t[1]) return Fault("event setting '" + t[1] + "' given twice");
    }
    std::string value = t[2];
    // Tokens are joined with one space, so runs of blanks shrink to one unless the value is
    // quoted.
    for (size_t i = 3; i < t.size(); ++i) value += " " + t[i];
    out_.eventSettings.emplace_back(t[1], value);
    // Runs parallel to eventSettings, index by index, so Finish can name the right line; both must
    // grow together.
    eventLines_.push_back(lineNo_);
  }

  void Finish() {
    // The event type may come after the event lines, so they are checked here.
    for (size_t i = 0; i < out_.eventSettings.size(); ++i) {
      std::string error;
      const auto& [key, value] = out_.eventSettings[i];
      if (!puzzleEventSettings::Check(out_.eventType, key, value, error))
        Fault(eventLines_[i], error);
    }
    if (out_.puzzleCode.empty()) {
      // A code line with a refused value was already reported, so only a file without a recorded
      // one gets this fault.
      if (!headerLines_.count("code")) Fault(0, "no 'code' line (the stage's puzzle code)");
      return;
    }
    if (puzzleData::StageIDOf(out_.puzzleCode) >= 0) {
      int catalogue = 0;
      pointClassRegistry::ParseInt(puzzleData::GetPuzzleCode(out_.puzzleCode, puzzleData::stepCode),
                                   catalogue);
      // For a listed code the catalogue decides. If it says 12, 'target 10' is a fault, and a file
      // with no target line simply gets 12.
      if (out_.hasTargetStep && out_.targetStep != catalogue) {
        Fault(headerLines_["target"],
              "target " + std::to_string(out_.targetStep) + " differs from the catalogue's " +
                  std::to_string(catalogue) + " for '" + out_.puzzleCode + "'");
      }
      out_.targetStep = catalogue;
      out_.hasTargetStep = true;
    } else if (!out_.hasTargetStep && !headerLines_.count("target")) {
      Fault(headerLines_["code"], "'" + out_.puzzleCode +
                                      "' is not in the stage catalogue, so the file needs a "
                                      "'target' line");
    }
  }

  // The reader only refers to the caller's name, layout and error list, so it must not outlive
  // them; Parse uses it as a temporary.
  const std::string& file_;
  stageLayout& out_;
  std::vector<stageFile::Error>& errors_;
  int lineNo_ = 0;
  std::map<std::string, int> headerLines_;
  std::map<char, PointSpec> legend_;
  std::map<char, int> legendLines_;
  std::map<std::string, int> cells_;
  std::vector<int> eventLines_;
  int charaStarts_ = 0;
  bool layerOpen_ = false;
  int layerY_ = 0, layerX_ = 0, rowZ_ = 0;
  std::string groupName_;
  int groupLine_ = 0;
};

}  // namespace

std::string stageFile::Error::Text() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + fault : file + ": " + fault;
}

bool stageFile::Parse(const std::string& fileName, std::string_view text, stageLayout& out,
                      std::vector<Error>& errors) {
  // The list may already hold faults from other files, so success means that this run added none.
  // On failure out can hold a partial layout.
  const size_t before = errors.size();
  out = stageLayout();
  Reader(fileName, out, errors).Run(text);
  return errors.size() == before;
}

bool stageFile::Lint(const std::string& fileName, std::string_view text,
                     std::vector<Error>& errors) {
  // The catalogue check is part of Parse, so linting is a parse whose layout is thrown away.
  stageLayout layout;
  return Parse(fileName, text, layout, errors);
}

void stageFile::Register(std::shared_ptr<const stageLayout> layout) {
  // The lambda keeps its own shared_ptr, so the layout lives as long as the registered template.
  // The path is the one stageCreateManager instantiates for this puzzle code.
  eng::Resources::Register(TemplatePath(layout->puzzleCode),
                           [layout](eng::Object* parent) { return layout->Build(parent); });
  puzzleData::RegisterStageFile(layout->puzzleCode,
                                {layout->answerCode, layout->targetStep, layout->demoMapCode});
}

bool stageFile::RegisterFile(const std::string& path, std::vector<Error>& errors,
                             std::string* puzzleCode) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back({path, 0, "cannot read the file"});
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto layout = std::make_shared<stageLayout>();
  // A file with any fault registers nothing and leaves puzzleCode untouched.
  if (!Parse(path, text.str(), *layout, errors)) return false;
  // Has to come before Register, which takes the pointer over and leaves layout empty.
  if (puzzleCode) *puzzleCode = layout->puzzleCode;
  Register(std::move(layout));
  return true;
}

void stageFile::RegisterEmbeddedStages() {
  // The embedded files never change: parsed once, registered again each time
  // (a stage file may have been registered over one of them meanwhile).
  static const std::vector<std::shared_ptr<const stageLayout>> layouts = [] {
    std::vector<std::shared_ptr<const stageLayout>> parsed;
    for (const std::string& path : eng::Embedded::List("stages/")) {
      // The length test keeps size() - 6 from wrapping around on short paths.
      if (path.size() < 6 || path.compare(path.size() - 6, 6, ".stage") != 0) continue;
      const eng::EmbeddedFile* f = eng::Embedded::Find(path);
      std::vector<Error> errors;
      auto layout = std::make_shared<stageLayout>();
      // Each file has its own error list; a broken one is logged and skipped while the others are
      // still registered.
      if (!Parse(path, std::string_view(f->data, f->size), *layout, errors)) {
        for (const Error& e : errors) eng::Log::Error(e.Text());
        continue;
      }
      // Cuts the 7 characters of "stages/" and the 6 of ".stage": "stages/abc.stage" has 16, which
      // leaves 3, "abc".
      const std::string expected = path.substr(7, path.size() - 7 - 6);
      if (layout->puzzleCode != expected) {
        eng::Log::Error(path + ": puzzle code '" + layout->puzzleCode +
                        "' differs from the file name; not registered");
        continue;
      }
      parsed.push_back(std::move(layout));
    }
    return parsed;
  }();
  for (const auto& layout : layouts) Register(layout);
}
