// The story script as the player reads it: the number of the turn to load
// next and the fields of the turns loaded so far ("null" = not set). One
// script, taken from content/texts/story.txt unless a test gives another.
#pragma once

#include <string>

#include "story/storyScript.h"

class storyData {
 public:
  static inline const std::string kNull = "null";
  static inline const std::string kScriptPath = "texts/story.txt";

  static inline int turnID = 0;
  static inline std::string trigger = kNull;
  static inline std::string triggerTime = kNull;
  static inline std::string fadeColor = kNull;
  static inline std::string fadeTime = kNull;
  static inline std::string messageType = kNull;
  static inline std::string messageName = kNull;
  static inline std::string messageFaceIcon = kNull;
  static inline std::string messageText = kNull;
  static inline std::string messageSpeed = kNull;
  static inline std::string animationMotion = kNull;
  static inline std::string emotion = kNull;
  static inline std::string targetCast = kNull;
  static inline std::string castMoveToPos = kNull;
  static inline std::string moveSec = kNull;
  static inline std::string lookAtPos = kNull;
  static inline std::string lookAtSec = kNull;
  static inline std::string cameraMoveToPos = kNull;
  static inline std::string cameraRotateToAngle = kNull;
  static inline std::string cameraZoom = kNull;
  static inline std::string cameraTransitionTime = kNull;
  static inline std::string cameraMotion = kNull;
  static inline std::string BGMtitle = kNull;
  static inline std::string BGMaction = kNull;
  static inline std::string BGMactionSec = kNull;

  // Loads turn `turnID`: the per-turn actions are reset to "null", then the
  // fields the script gives are set; texts in the interface language.
  static void ReloadStoryData();
  // Every field back to "null" (a new story scene).
  static void ResetAll();

  // The script in use: the embedded one, loaded at first use. A faulty
  // embedded script is logged and replaced by a script that ends at once.
  static const storyScript& Script();
  static void UseScript(storyScript script);
  // Back to the embedded script (loaded again at next use).
  static void UseEmbeddedScript();
};
