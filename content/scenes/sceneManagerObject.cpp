#include "sceneManagerObject.h"

#include "core/audioSourceSeam.h"
#include "core/sceneManager.h"
#include "sceneBuild.h"

using sceneBuild::Animator;
using sceneBuild::Child;
using sceneBuild::Text;

eng::Object* BuildSceneManagerObject(const std::vector<std::string>& music,
                                     const std::vector<std::string>& effects) {
  eng::Object* o = eng::Object::Create("sceneManager");
  o->AddComponent<sceneManager>();
  eng::Object* sound = Child(o, "sound");
  eng::Object* bgm = Child(sound, "BGM");
  for (const std::string& name : music) Child(bgm, name)->AddComponent<audioSourceSeam>();
  eng::Object* se = Child(sound, "SE");
  for (const std::string& name : effects) Child(se, name)->AddComponent<audioSourceSeam>();
  eng::Object* covers = Child(o, "coverSET");
  for (const char* name : {"gear", "fadeAdditive", "fadeBlack", "stageID"}) {
    Animator(Child(covers, name), {"close"});
  }
  eng::Object* gearObject =
      Child(Child(Child(covers->FindChild("stageID"), "object"), "backGear"), "gearObject");
  Text(gearObject, "Text");
  return o;
}
