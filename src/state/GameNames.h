#pragma once
// The names that behaviours look up at run time (scenes, objects, tags, messages), one constant
// each: the scene builders create the objects under these names and the behaviours find them by
// them, so a misspelt name is a compile error instead of a lookup that silently finds nothing.
// The values are the game's own and are also the automation scripts' control names.
//
//   world.loadScene(names::kGamePlay);
//   sendMessage(world.find(names::kAdverts), names::kShowAdReward);
namespace ww::names {

// Scenes.
inline constexpr const char* kLevelSelection = "levelSelection";
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kDailyRewardsScene = "DailyRewardsExampleCanvas";

// Tags (the main camera's is Camera::kMainTag).
inline constexpr const char* kScreenTag = "UIManger";  // the game screen's canvas

// Objects every scene that has them names alike.
inline constexpr const char* kMainCamera = "Main Camera";  // LevelHandler, MatchingScript, Touches
inline constexpr const char* kAdverts = "GameObjectAds";   // AdsManger
inline constexpr const char* kCoinsText = "CoinsText";     // the coin count of the menus and the game

// The game screen.
inline constexpr const char* kCanvas = "Canvas";                // UIManager
inline constexpr const char* kSelectedText = "SelectedText";    // the word being spelt
inline constexpr const char* kSmallPanels = "lessthensix";      // holder of the small-panel copies
inline constexpr const char* kThreeRows = "ThreeRows";          // the six-row panel's rows of three
inline constexpr const char* kSixRows = "SixRows";              // and its rows of six
inline constexpr const char* kSlotPrefix = "CTextBox";          // wheel slots "CTextBox1".."CTextBox6"
inline constexpr const char* kTrailSegmentPrefix = "Line";      // trail segments "Line1", "Line2", ...
inline constexpr const char* kGiftButton = "CoinimgButton";     // the gift's coin button
inline constexpr const char* kGiftCoins = "Coinimg";            // the gift's coin image
inline constexpr const char* kShuffleButton = "ShuffleButton";  // Space on the keyboard taps it

// The level-selection scene.
inline constexpr const char* kLock = "Lock";                    // a lockable button's lock mark
inline constexpr const char* kTitle = "Title";                  // a level panel's title
inline constexpr const char* kCircleHolder = "Image";           // a level button's letter circles
inline constexpr const char* kCircleGroupPrefix = "Image";      // "Image3".."Image6" under it
inline constexpr const char* kPlayButton = "play";              // the main menu's buttons
inline constexpr const char* kShopButton = "shop";
inline constexpr const char* kLevelsButton = "levelselection";
inline constexpr const char* kThemeButton = "theme";
inline constexpr const char* kThemeBackButton = "themeback";
inline constexpr const char* kRewardButton = "Reward";
inline constexpr const char* kRewardCanvas = "Canvasrewarded";  // the daily-reward canvas of the menus
inline constexpr const char* kClaimButton = "BtnClaim";         // its claim button

// Messages sent to the adverts object (operations of AdsManger).
inline constexpr const char* kShowAdReward = "ShowAdReward";
inline constexpr const char* kShowInterstial = "ShowInterstial";
inline constexpr const char* kShowVideo = "ShowVideo";

}  // namespace ww::names
