// The notice over the game while progress cannot be saved, on the game's real scenes and its real
// save (through a VFS whose writes fail as a full disk's do).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "app/Program.h"
#include "app/SaveNotice.h"
#include "backends/FailingVfs.h"
#include "backends/ScratchDir.h"
#include "backends/headless/HeadlessServices.h"
#include "support/RecordingPainter.h"

namespace ww::test {
namespace {

class SaveNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override { FailingVfs::install(); }
  void TearDown() override { FailingVfs::failWith(SQLITE_OK); }

  void start() {
    ProgramOptions options;
    options.dataDir = dir.path();
    program = std::make_unique<Program>(options, Program::Mode::Headless, headless.frontEnd());
    notice = std::make_unique<SaveNotice>(*program);
    program->log().setEcho(false);
    SqliteStore::Options store;
    store.vfs = FailingVfs::kName;
    store.retryInterval = 5;
    program->setStoreOptions(store);
    program->onWorldBuilt([this](World& world) { world.addOverlay(*notice); });
    std::string error;
    ASSERT_TRUE(program->start(error)) << error;
    frames(2);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) program->runFrame(1.0 / 60);
  }
  // The texts the notice draws, and where.
  std::vector<PaintCall> drawnTexts() const {
    RecordingPainter painter;
    notice->draw(painter, program->world().viewport());
    std::vector<PaintCall> texts;
    for (const PaintCall& call : painter.calls)
      if (call.kind == "text") texts.push_back(call);
    return texts;
  }
  // A tap through the real pointer path, at the object's centre as drawn.
  void tap(const std::string& name) {
    World& world = program->world();
    const Vec2 at = world.drawnRect(*world.find(name)).centre();
    world.queuePointer({PointerEvent::Kind::Move, at});
    world.queuePointer({PointerEvent::Kind::Down, at});
    frames(1);
    world.queuePointer({PointerEvent::Kind::Up, at});
    frames(30);
  }

  ScratchDir dir;
  HeadlessServices headless;
  std::unique_ptr<Program> program;
  std::unique_ptr<SaveNotice> notice;
};

TEST_F(SaveNoticeTest, ShowsWhileSavingFailsLetsThePlayerPlayOnAndGoesOnceSavingWorks) {
  start();
  EXPECT_FALSE(notice->isShown());
  EXPECT_TRUE(drawnTexts().empty());

  FailingVfs::failWith(SQLITE_FULL);
  program->prefs().setInt("Coins", 75);
  frames(1);
  ASSERT_TRUE(notice->isShown());
  const std::vector<PaintCall> texts = drawnTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, SaveNotice::kCannotSaveNow);
  // Along the bottom edge of the canvas, over the game.
  const PixelRect canvas = program->world().viewport().canvasArea();
  EXPECT_GT(texts[0].rect.y, canvas.y + canvas.h * 0.9f);
  EXPECT_LE(texts[0].rect.y + texts[0].rect.h, canvas.y + canvas.h + 0.5f);

  // The game plays on under it: the play button still takes a tap.
  EXPECT_FALSE(program->world().overlayShown());
  tap("play");
  EXPECT_EQ(program->world().sceneName(), "GamePlay");
  EXPECT_TRUE(notice->isShown());

  FailingVfs::failWith(SQLITE_OK);
  frames(10);
  EXPECT_FALSE(notice->isShown());
  EXPECT_TRUE(drawnTexts().empty());
  EXPECT_TRUE(program->progressSaved());
}

// A save the game leaves alone (another program's file, a directory in its place): the game plays
// without saving for the whole run, and the notice says so from the start.
TEST_F(SaveNoticeTest, SaysSoFromTheStartWhenTheGamePlaysWithoutSaving) {
  std::filesystem::create_directory(dir.file(SqliteStore::kFileName));
  start();
  ASSERT_TRUE(notice->isShown());
  const std::vector<PaintCall> texts = drawnTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, SaveNotice::kNotSaving);
  EXPECT_FALSE(program->progressSaved());
  program->close();
  EXPECT_TRUE(program->lostProgress());
}

// A screen reader hears it when it shows and when it says something else; the scene under it is
// still described as it is (the notice takes no input).
TEST_F(SaveNoticeTest, AScreenReaderIsToldWhenProgressCannotBeSaved) {
  start();
  headless.screen.takeAnnouncements();
  FailingVfs::failWith(SQLITE_FULL);
  program->prefs().setInt("PlayAdd", 1);  // a write the game makes
  frames(2);
  ASSERT_TRUE(notice->isShown());
  EXPECT_EQ(headless.screen.takeAnnouncements(), std::vector<std::string>{SaveNotice::kCannotSaveNow});
  frames(30);
  EXPECT_TRUE(headless.screen.takeAnnouncements().empty()) << "said once";
  EXPECT_FALSE(headless.screen.current().dialog) << "the main menu stays in reach";
  EXPECT_FALSE(headless.screen.current().groups.empty());
  EXPECT_FALSE(headless.screen.current().groups[0].controls.empty());
}

}  // namespace
}  // namespace ww::test
