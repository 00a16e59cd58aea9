#pragma once
namespace ww {

class World;

void buildGamePlayScene(World& world);

}  // namespace ww
