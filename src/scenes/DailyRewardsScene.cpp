#include "scenes/DailyRewardsScene.h"

#include "platform/World.h"

namespace ww {

// Placeholder until the scene's content lands.
void buildDailyRewardsScene(World& world) { world.create("DailyRewards"); }

}  // namespace ww
