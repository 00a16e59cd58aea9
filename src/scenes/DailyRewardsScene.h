#pragma once
namespace ww {

class World;

void buildDailyRewardsScene(World& world);

}  // namespace ww
