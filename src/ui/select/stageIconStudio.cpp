/*
 * Produces stage icons on demand and puts them on the images given last. ShowIcon applies what is
 * available at once, then queues the stage if its picture has yet to be made. A single CT_Render
 * routine works through the queue, since the camera and stageRoot are shared: build, frame, wait,
 * capture, register, clean up. When a picture is done, Apply puts it on the images only if that
 * stage is still the wanted one.
 */
#include "ui/select/stageIconStudio.h"

#include <algorithm>
#include <set>

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprites.h"
#include "stage/pointManager.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace {

// Static, so studios created later also find the icons made earlier in the run.
std::set<int>& Rendered() {
  static std::set<int> ids;  // icons live as sprites for the whole run
  return ids;
}

// Frames for the blocks to make their meshes before the picture is taken.
constexpr int kSettleFrames = 12;

}  // namespace

std::string stageIconStudio::IconName(int stageID) {
  return "stageIcon/stageIcon_" + std::to_string(stageID);
}

bool stageIconStudio::HasIcon(int stageID) {
  return Rendered().count(stageID) > 0;
}

void stageIconStudio::ShowIcon(int stageID, const std::vector<eng::Image*>& images) {
  images_ = images;
  wantedID_ = stageID;
  Apply(stageID);
  if (HasIcon(stageID) || !eng::Renderer::active()) return;
  const std::string code = puzzleData::GetPuzzleInfo(stageID, puzzleData::getPuzzleCode);
  if (!eng::Resources::Exists(stageFile::TemplatePath(code))) return;
  // A stage already waiting is not queued twice.
  if (std::find(queue_.begin(), queue_.end(), stageID) == queue_.end()) queue_.push_back(stageID);
  if (!isRunning_) StartRoutine(CT_Render());
}

// Ignores stages that are no longer wanted. If 12 and then 15 were asked for, finishing 12 leaves
// the images alone, but its sprite is kept for the next request.
void stageIconStudio::Apply(int stageID) {
  if (stageID != wantedID_) return;
  const bool ready = HasIcon(stageID);
  const std::string code = puzzleData::GetPuzzleInfo(stageID, puzzleData::getPuzzleCode);
  const bool buildable = eng::Resources::Exists(stageFile::TemplatePath(code));
  const int world = coreManager::GetWorldID_FromStageID(stageID);
  for (eng::Image* image : images_) {
    if (ready) {
      image->sprite = eng::Sprites::Get(IconName(stageID));
      image->color = eng::Color(1, 1, 1, 1);
    } else if (!buildable) {
      // A stage without a layout in this build: a star in its place.
      image->sprite = eng::Sprites::Get("ui/icon/star");
      image->color = missingColor;
    } else {
      // Until the picture is ready: the world's sky.
      image->sprite = nullptr;
      image->color =
          world >= 0 && world < static_cast<int>(skyColor.size()) ? skyColor[world] : missingColor;
    }
  }
}

eng::Routine stageIconStudio::CT_Render() {
  isRunning_ = true;
  while (!queue_.empty()) {
    const int stageID = queue_.front();
    queue_.pop_front();
    const std::string code = puzzleData::GetPuzzleInfo(stageID, puzzleData::getPuzzleCode);
    eng::Object* layout = eng::Resources::Instantiate(stageFile::TemplatePath(code), stageRoot);
    if (!layout || !iconCamera) continue;
    // Set before the routine first waits, while the layout is newly built.
    if (eng::Object* holder = layout->FindChild("pointManager")) {
      if (auto* points = holder->GetComponent<pointManager>()) points->isCreateOnly = true;
    }
    Frame(*layout);
    const int world = coreManager::GetWorldID_FromStageID(stageID);
    if (world >= 0 && world < static_cast<int>(skyColor.size())) {
      iconCamera->clearColor = skyColor[world];
    }
    co_await eng::WaitFrames(kSettleFrames);
    // A new target for each icon, because the registered sprite is made from this texture; reusing
    // one would draw over earlier icons.
    auto texture = eng::Texture::CreateRenderTarget(kIconSize, kIconSize);
    iconCamera->targetTexture = texture;
    iconCamera->SetEnabled(true);
    co_await eng::NextFrame();  // drawn at the end of the frame before
    iconCamera->SetEnabled(false);
    // The sprite is registered before the id is marked as rendered, since Apply fetches it as soon
    // as HasIcon is true.
    eng::Sprites::Register(IconName(stageID), eng::Sprite::FromTexture(texture));
    Rendered().insert(stageID);
    Apply(stageID);
    eng::Destroy(layout);
    // The blocks hang under stageRoot rather than the layout, so destroying the layout would leave
    // them in the next picture.
    if (eng::Object* blocks = stageRoot->FindChild("blockManager")) {
      for (eng::Object* b : blocks->children()) eng::Destroy(b);
    }
    co_await eng::NextFrame();
  }
  isRunning_ = false;
}

void stageIconStudio::Frame(const eng::Object& layout) {
  eng::Vec3 lo(1e9f), hi(-1e9f);
  if (eng::Object* holder = layout.FindChild("pointManager")) {
    for (eng::Object* c : holder->children()) {
      // A child that has children but no components is a plain group, so its members are measured
      // instead.
      const std::vector<eng::Object*> group =
          c->childCount() && c->components().empty() ? c->children() : std::vector{c};
      for (eng::Object* p : group) {
        lo = glm::min(lo, p->localPosition());
        hi = glm::max(hi, p->localPosition());
      }
    }
  }
  // With no points found, lo is still above hi, and the box collapses to the origin.
  if (lo.x > hi.x) lo = hi = eng::Vec3(0);
  const eng::Vec3 middle = stageRoot->TransformPoint((lo + hi) * 0.5f);
  // Half the box's diagonal, at least 3 so that tiny stages are not shown too close. A box of 8 by
  // 0 by 6 has a diagonal of 10 and gives 5.
  const float radius = std::max(3.0f, glm::length(hi - lo) * 0.5f);
  // Seen from the front-left and above, as the puzzle camera first shows it.
  const eng::Vec3 view = glm::normalize(eng::Vec3(-0.55f, 0.8f, -0.75f));
  // The distance at which the radius fills half the field of view, plus 30 percent margin. Radius
  // 5 at 60 degrees gives about 8.66 * 1.3 = 11.3.
  const float distance = radius / std::tan(glm::radians(iconCamera->fieldOfView * 0.5f)) * 1.3f;
  iconCamera->object()->SetPosition(middle + view * distance);
  iconCamera->object()->LookAt(middle);
  iconCamera->farClip = distance + radius * 3;
}
