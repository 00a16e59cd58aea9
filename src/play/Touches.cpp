#include "play/Touches.h"

#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ProgramStatics.h"
#include "platform/World.h"
#include "play/GameScreen.h"
#include "play/LevelHandler.h"
#include "play/WordInput.h"
#include "state/GameNames.h"

namespace ww {

int Touches::textmeshnumber = 0;
bool Touches::againenter = false;

namespace {
const bool registered = ProgramStatics::onReset([] {
  Touches::textmeshnumber = 0;
  Touches::againenter = false;
});

// The first letter must be reached this long after the press, or the press takes nothing.
constexpr double kFirstLetterWindow = 0.1;
// The trail's width in world units. World units are canvas units here, where 0.15 would be a
// hairline: the scene drawer strokes every segment at least SceneDrawer::kMinimumLineWidth wide,
// and that is the rope the player sees.
constexpr float kTrailWidth = 0.15f;
constexpr int kMaxSegments = 6;
}  // namespace

const Operations& Touches::operations() const {
  static const Operations table = Operations::of<Touches>()
                                      .add("linefuc", &Touches::linefuc)
                                      .add("Deletelinerender", &Touches::Deletelinerender)
                                      .add("waitssssss", &Touches::waitssssss);
  return table;
}

// While the pause dialog is up, a new drag must not undo the pause; Resume sets the scale back.
bool Touches::pauseDialogShown() const {
  const GameScreen* screen = GameScreen::on(world().find(names::kCanvas));
  return screen && screen->pauseDialogShown();
}

void Touches::onFirstFrame() {
  if (!pauseDialogShown()) world().setTimeScale(1);
  textmeshnumber = LevelHandler::inputtextbox;
  againenter = false;
  if (const WordInput* input = WordInput::on(&object())) material = input->trailMaterial();
}

void Touches::setHoverAreas(bool enabled) {
  for (int k = 1; k <= LevelHandler::inputtextbox && k <= kMaxSegments; ++k)
    if (GameObject* slot = world().find(names::kSlotPrefix + std::to_string(k)))
      if (auto* area = slot->get<BoxCollider2D>()) area->setEnabled(enabled);
}

void Touches::onFrame() {
  const Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    if (const WordInput* input = WordInput::on(&object()))
      if (Label* shown = input->shownWord()) shown->setText("");
    setHoverAreas(true);
    callLater(&Touches::waitssssss, kFirstLetterWindow);
    return;
  }
  LineSegment* live = line.get();
  if (againenter && live) {
    againenter = false;
    if (GameObject* anchor = ssss.get()) {
      const Vec3 at = anchor->position();
      mousePos = {at.x, at.y, 0};
      live->setPosition(1, mousePos);
    }
    line = nullptr;
    ++currLines;
    if (currLines < textmeshnumber) linefuc();
    return;
  }
  if (pointer.held && live) {
    const Vec3 at = world().screenToWorld(pointer.position);
    mousePos = {at.x, at.y, 0};
    live->setPosition(1, mousePos);
  }
}

void Touches::waitssssss() {
  if (ssss)
    linefuc();
  else
    setHoverAreas(false);
}

void Touches::linefuc() {
  if (!line) createLine();
}

void Touches::createLine() {
  GameObject& segment = world().create(names::kTrailSegmentPrefix + std::to_string(currLines));
  LineSegment& created = segment.add<LineSegment>();
  created.material = material;
  created.pointCount = 2;
  created.startWidth = kTrailWidth;
  created.endWidth = kTrailWidth;
  created.worldSpace = true;
  if (GameObject* anchor = ssss.get()) mousePos = anchor->position();
  created.setPosition(0, mousePos);
  created.setPosition(1, mousePos);
  line = &created;
}

void Touches::Deletelinerender() {
  ssss = nullptr;
  for (int i = 0; i < kMaxSegments; ++i)
    if (GameObject* segment = world().find(names::kTrailSegmentPrefix + std::to_string(i))) world().destroy(*segment);
}

}  // namespace ww
