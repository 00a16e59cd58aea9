/*
 * Builds the rewards scene in code: music, the daily calendar, the hourly bonus, their popups and
 * the test buttons. Each build function creates the objects of one part and hands its labels,
 * buttons and popups to the behaviours that use them, while button presses are bound to operations
 * by name. The order of the calls matters, because later steps look up objects that earlier ones
 * made and fill in fields that were still empty when the panels were built.
 */
#include "scenes/DailyRewardsScene.h"

#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GridContainer.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyRewards.h"
#include "rewards/DailyRewardsInterface.h"
#include "rewards/HourlyBonus.h"
#include "rewards/TimedRewards.h"
#include "rewards/TimedRewardsInterface.h"
#include "rewards/rewardsceui.h"
#include "scenes/SceneKit.h"
#include "scenes/description/RewardsDescriber.h"
#include "scenes/effects/SceneEffects.h"
#include "state/GameNames.h"
#include "state/SavedState.h"

namespace ww {

namespace {
// Sets both the tile's own size and the grid's cell, so the two stay equal. A larger tile also
// needs a larger group in buildDailyPanel.
constexpr Vec2 kTileSize{220, 250};
constexpr Color kTileFill = kit::kWhite;
constexpr Color kClaimedFill{0.70f, 0.74f, 0.80f, 1};
constexpr Color kClaimedBadge = Color::rgb(30, 130, 76);
constexpr Color kReadyGreen = Color::rgb(22, 120, 64);
constexpr Color kClosedFill = Color::rgb(204, 208, 216);

void makeCoin(World& world, GameObject& parent, Vec3 at, float diameter) {
  makeCoinIcon(world, parent, "Coin", at, diameter);
}

// Needs an object that already carries a Button. The operation is matched by its text, so it has
// to be spelled as in the target's operations table, such as "OnResetClick" in
// TimedRewardsInterface.
void bindTo(GameObject& button, Behaviour& target, const std::string& operation) {
  button.get<Button>()->bind(target, operation);
}

// One day: its background's children are the day caption, the coin, the amount and (child 3) the
// claimed mark, hidden until the day is claimed: a tick in a badge over the coin, so the day and its
// amount still read.
Prefab tilePrefab(const ThemePalette& palette) {
  // The palette is captured by value, so a tile can still be built from the template after the
  // palette passed in here is gone.
  return Prefab{
      "DailyRewardTile", [palette](GameObject& tile) {
        World& world = tile.world();
        tile.setSize(kTileSize);
        auto& ui = tile.add<DailyRewardUI>();
        GameObject& background = makePanel(world, tile, "Background", {}, kTileSize, kTileFill, 32);
        background.get<Image>()->outlineWidth = 3;
        background.get<Image>()->outlineColor = kit::kInk.withAlpha(0.16f);
        GameObject& day = makeLabel(world, background, "DayText", {0, 82, 0}, {200, 60}, "", 44, kit::kInk);
        makeCoin(world, background, {0, 8, 0}, 68);
        GameObject& amount = makeLabel(world, background, "RewardText", {0, -72, 0}, {200, 70}, "", 56, kit::kInk);
        // The order of creation gives the child numbers: caption, coin and amount come first,
        // which puts this mark at child 3. Any new child of the background belongs after it.
        GameObject& mark = makePanel(world, background, "ClaimedMark", {0, 8, 0}, {84, 84}, kClaimedBadge, 0);
        Image& badge = *mark.get<Image>();
        badge.shape = Shape::Circle;
        badge.icon = "check";
        badge.iconColor = kit::kWhite;
        badge.outlineWidth = 5;
        badge.outlineColor = kit::kWhite;
        mark.setActive(false);
        ui.txtDay = day.get<Label>();
        ui.txtReward = amount.get<Label>();
        ui.imgBackground = background.get<Image>();
        ui.availableColor = palette.accent;
        ui.claimedColor = kClaimedFill;
      }};
}

GameObject& buildTopBar(World& world, GameObject& canvas, const ThemePalette& palette) {
  GameObject& back =
      makeButton(world, canvas, "BackButton", {-360, 860, 0}, {260, 110}, "Back", palette.secondary(), 48);
  pressedByBack(back, BackRank::LeaveScene);
  GameObject& pill = makePanel(world, canvas, "CoinsPill", {340, 860, 0}, {300, 110}, kit::kInk.withAlpha(0.55f), 55);
  makeCoin(world, pill, {-100, 0, 0}, 70);
  // This is only the starting total. The scene builder later finds the label by its name and gives
  // it to both the daily and the hourly behaviour.
  const int coins = SavedState(world.context().prefs).coins();
  makeLabel(world, pill, "DailyCoinsText", {40, 0, 0}, {200, 90}, std::to_string(coins), 52, kit::kWhite);
  makeLabel(world, canvas, "Title", {0, 730, 0}, {1000, 110}, "Rewards", 84, palette.text);
  return back;
}

DailyRewardsInterface& buildDailyPanel(World& world, GameObject& canvas, const ThemePalette& palette) {
  GameObject& panel = makePanel(world, canvas, "DailyRewardsPanel", {0, 230, 0}, {1000, 860}, palette.panel, 48);
  auto& ui = panel.add<DailyRewardsInterface>();
  auto& click = panel.add<SoundPlayer>();
  click.clip = {"MenuClick"};
  // The title, then a clear gap, then the two rows of days.
  makeLabel(world, panel, "DailyTitle", {0, 365, 0}, {900, 90}, "Daily Reward", 64, palette.onPanel);

  GameObject& group = makeNode(world, &panel, "DailyRewardsGroup", {0, 25, 0}, {960, 520});
  auto& grid = group.add<GridContainer>();
  // Four cells of 220 with three gaps of 20 take 940 of the group's 960 units across, and two rows
  // of 250 with one gap take exactly its 520 units of height.
  grid.cellSize = kTileSize;
  grid.spacing = {20, 20};
  grid.columns = 4;

  GameObject& claim =
      makeButton(world, panel, names::kClaimButton, {0, -330, 0}, {520, 130}, "Claim", palette.primary(), 60);
  bindTo(claim, ui, "OnClaimClick");
  // The countdown shares the claim button's area, 25 units lower to make room for the caption
  // above it. It starts hidden, so the two do not overlap when the scene opens.
  GameObject& due = makeLabel(world, panel, "TimeDueText", {0, -355, 0}, {600, 90}, "", 64, palette.onPanel);
  makeLabel(world, due, "Caption", {0, 75, 0}, {600, 56}, "Next reward in", 40, palette.onPanel);
  // The caption is a child of the countdown, so this hides both.
  due.setActive(false);

  ui.tileTemplate = tilePrefab(palette);
  ui.btnClaim = claim.get<Button>();
  ui.txtTimeDue = due.get<Label>();
  ui.dailyRewardsGroup = &grid;
  return ui;
}

// The hourly panel: while the wait runs, "Next bonus in" over the countdown and a closed Claim; once
// it is over, "Ready!" beside the countdown (empty, or the 00:00:00 it stopped at) and an open Claim
// that pays the bonus. Its Reset is a test button, shown only when the settings ask for them.
TimedRewardsInterface& buildTimedPanel(World& world, GameObject& canvas, const ThemePalette& palette) {
  GameObject& panel = makePanel(world, canvas, "TimedRewardsPanel", {0, -470, 0}, {1000, 440}, palette.panel, 48);
  auto& ui = panel.add<TimedRewardsInterface>();
  // Two behaviours share the panel. The interface writes the countdown, while HourlyBonus receives
  // the Claim press, so the interface's own OnClaimClick is not bound to a button here.
  auto& bonus = panel.add<HourlyBonus>();
  panel.add<SoundPlayer>().clip = {"MenuClick"};
  makeLabel(world, panel, "TimedTitle", {0, 160, 0}, {900, 80}, "Hourly Bonus", 56, palette.onPanel);
  GameObject& waiting =
      makeLabel(world, panel, "TimedWaitText", {0, 92, 0}, {900, 56}, "Next bonus in", 40, palette.onPanel);
  GameObject& ready = makeLabel(world, panel, "TimedReadyText", {0, 40, 0}, {900, 90}, "Ready!", 72, kReadyGreen);
  ready.setActive(false);
  GameObject& timer = makeLabel(world, panel, "TimedTimerText", {0, 10, 0}, {600, 100}, "", 72, palette.onPanel);

  // The test mode makes room for a second button: Claim, 400 wide and centred at -230, spans -430
  // to -30, and Reset spans 30 to 430. Otherwise Claim stands alone in the middle, 520 wide.
  const bool debug = world.context().settings.debugRewards;
  const std::string claimCaption = "Claim " + std::to_string(world.context().settings.hourlyBonusCoins);
  GameObject& claim = makeButton(world, panel, "TimedClaimButton", {debug ? -230.0f : 0.0f, -130, 0},
                                 {debug ? 400.0f : 520.0f, 120}, claimCaption, palette.primary(), 52);
  bindTo(claim, bonus, "ClaimBonus");
  GameObject& reset =
      makeButton(world, panel, "TimedResetButton", {230, -130, 0}, {400, 120}, "Reset", palette.secondary(), 52);
  bindTo(reset, ui, "OnResetClick");
  // Reset is built and bound in both modes and only hidden in normal play, so the panel has the
  // same objects either way.
  reset.setActive(debug);

  ui.txtTimer = timer.get<Label>();
  bonus.panel = &ui;
  bonus.claimButton = claim.get<Button>();
  bonus.readyMark = &ready;
  bonus.waitCaption = &waiting;
  // This is the same label the interface writes the countdown to, so both behaviours work on one
  // text.
  bonus.timerText = timer.get<Label>();
  // Two heights for the ready mark: 40 is where it was built, and 92 is the height of the waiting
  // caption, clear of the countdown at 10. If those labels move, these numbers must follow.
  bonus.readyAloneY = 40;
  bonus.readyAboveY = 92;
  bonus.open = {palette.accent, palette.onAccent};
  bonus.closed = {kClosedFill, kit::kInk};
  return ui;
}

// The calendar's test operations, shown only when the settings ask for them.
void buildDebugButtons(World& world, GameObject& canvas, DailyRewardsInterface& daily, const ThemePalette& palette) {
  GameObject& row = makeNode(world, &canvas, "DebugRewardsButtons", {0, -830, 0});
  bindTo(makeButton(world, row, "ResetDaysButton", {-350, 0, 0}, {320, 110}, "Reset days", palette.secondary(), 44),
         daily, "OnResetClick");
  bindTo(makeButton(world, row, "AdvanceDayButton", {0, 0, 0}, {320, 110}, "+1 day", palette.secondary(), 44), daily,
         "OnAdvanceDayClick");
  bindTo(makeButton(world, row, "AdvanceHourButton", {350, 0, 0}, {320, 110}, "+1 hour", palette.secondary(), 44),
         daily, "OnAdvanceHourClick");
  // The three buttons are children of the row, so one switch shows or hides them together.
  row.setActive(world.context().settings.debugRewards);
}

void buildDailyPopup(World& world, GameObject& canvas, DailyRewardsInterface& daily, const ThemePalette& palette) {
  GameObject& popup = onDialogLayer(makeDialog(world, canvas, "RewardPopup", {820, 620}, "Daily Reward", palette));
  // The dialog's first child is its card. The contents go on the card, so their positions are
  // relative to it and not to the popup's root.
  GameObject& card = *popup.child(0);
  makeCoin(world, card, {0, 90, 0}, 110);
  GameObject& text = makeLabel(world, card, "RewardPopupText", {0, -40, 0}, {760, 90}, "", 56, palette.onPanel);
  GameObject& close = makeButton(world, card, "RewardPopupClose", {0, -200, 0}, {360, 120}, "OK", palette.primary(), 52);
  bindTo(pressedByBack(close, BackRank::Popup), daily, "OnCloseRewardsClick");
  daily.panelReward = &popup;
  daily.txtReward = text.get<Label>();
}

void buildTimedPopup(World& world, GameObject& canvas, TimedRewardsInterface& timed, HourlyBonus& bonus,
                     const ThemePalette& palette) {
  GameObject& popup = onDialogLayer(makeDialog(world, canvas, "TimedPopup", {820, 620}, "Hourly Bonus", palette));
  GameObject& card = *popup.child(0);
  makeCoin(world, card, {0, 90, 0}, 110);
  GameObject& text =
      makeLabel(world, card, "TimedPopupText", {0, -40, 0}, {760, 80}, HourlyBonus::kPopupDefault, 56, palette.onPanel);
  makeLabel(world, card, "TimedPopupLine", {0, -110, 0}, {760, 56}, "The next one is in an hour.", 40, palette.onPanel);
  GameObject& close = makeButton(world, card, "TimedPopupClose", {0, -220, 0}, {360, 120}, "OK", palette.primary(), 52);
  bindTo(pressedByBack(close, BackRank::Popup), timed, "OnCloseRewardClick");
  // The interface needs the popup to hide it when OK is pressed; the bonus gets the same object
  // along with its text label.
  timed.panelReward = &popup;
  bonus.popup = &popup;
  bonus.popupText = text.get<Label>();
}
}  // namespace

// Expects a world in which these names are not yet taken, since several parts are found again by
// name. The palette is read once and passed to the builders, so the whole scene is drawn from a
// single theme.
void buildDailyRewardsScene(World& world) {
  const ThemePalette& palette = storedThemePalette(world);

  GameObject& music = world.create("RewardsMusic");
  auto& player = music.add<SoundPlayer>();
  player.clip = {"RewardMusic"};
  player.loop = true;
  player.play();
  // It has to sit on the same object as the player, because rewardsceui looks for the SoundPlayer
  // on its own object. A saved mute takes effect on the first frame, after play() has been called.
  music.add<rewardsceui>();

  // Seven amounts fill the grid's rows as four and three. An eighth would still fit, but a ninth
  // would need a third row and a taller group.
  world.create("DailyRewards").add<DailyRewards>().rewards = {10, 20, 30, 50, 75, 100, 150};

  GameObject& canvas =
      makeNode(world, nullptr, names::kRewardCanvas, {}, {Viewport::kCanvasWidth, Viewport::kCanvasHeight});
  canvas.add<Canvas>();
  canvas.add<RewardsDescriber>();
  makeBackground(world, canvas, "Background", palette);
  GameObject& back = buildTopBar(world, canvas, palette);
  DailyRewardsInterface& daily = buildDailyPanel(world, canvas, palette);
  // The back button is made before the calendar panel, so it can be bound only now that its target
  // exists.
  bindTo(back, daily, "backbtn");
  // The top bar returns just its back button, so the coin label is fetched by name. The result is
  // used at once, which is why buildTopBar must have run before this line.
  daily.coinstests = world.findAny("DailyCoinsText")->get<Label>();
  TimedRewardsInterface& timed = buildTimedPanel(world, canvas, palette);
  // After its panel, so the panel's first countdown shows the full wait.
  world.create("TimedRewards").add<TimedRewards>();
  buildDebugButtons(world, canvas, daily, palette);
  buildDailyPopup(world, canvas, daily, palette);
  // The timed panel's builder returns only the interface, so the bonus behaviour is taken from the
  // panel object. It receives the same coin label as the calendar, and both rewards share one
  // total on screen.
  HourlyBonus& bonus = *world.findAny("TimedRewardsPanel")->get<HourlyBonus>();
  bonus.coinsText = daily.coinstests;
  buildTimedPopup(world, canvas, timed, bonus, palette);
  GameObject* pill = world.findAny("CoinsPill");
  GameObject* coin = pill ? pill->findChild("Coin") : nullptr;
  // The counting effect is set up only when both the total and the coin beside it are found;
  // without them the scene still works, just without the effect.
  if (GameObject* coins = world.findAny("DailyCoinsText"); coins && coin)
    countCoins(*coins, *coin, {world.findAny(names::kClaimButton), world.findAny("TimedClaimButton")});
  addSceneFade(world, palette);
}

}  // namespace ww
