#pragma once
namespace ww {

class World;

void buildLevelSelectionScene(World& world);

}  // namespace ww
