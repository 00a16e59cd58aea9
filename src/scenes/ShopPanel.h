#pragma once
// The shop and the advert object, shared by the menus and the game screen.
#include <string>

namespace ww {

class GameObject;
class World;

// The shop panel under `parent`, named `panelName`, hidden, with "FreeCoinsButton" and "Buy1" to
// "Buy5", and the close button named `closeName`, in the stored theme's colours. The caller binds
// the close button.
GameObject& buildShopPanel(World& world, GameObject& parent, const std::string& panelName,
                           const std::string& closeName);
// "GameObjectAds" (adverts and the shop's operations) and the purchase object of the settings.
void buildAdvertObjects(World& world);

}  // namespace ww
