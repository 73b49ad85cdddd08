// The puzzle screen's counters: step count, replay gauge and event turns.
#pragma once

namespace eng {
class Object;
}
class eventTurn;
class replayGage;
class stepCountManager;

stepCountManager* BuildStepCount(eng::Object* canvas);
replayGage* BuildReplayGage(eng::Object* canvas);
eventTurn* BuildEventTurn(eng::Object* canvas);
