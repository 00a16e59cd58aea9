#pragma once
// Messages: an operation name sent to an object reaches every behaviour on it that has an
// operation of that name; when none has, nothing happens.
//
//   sendMessage(world.find("GameObjectAds"), "ShowAdReward");
//
// The world tells its message observer (World::observeMessages) of every message as it is sent,
// with the target's name and path as they are at that moment: the scripts' `expect message` still
// sees a message whose target went with the scene it was sent in.
#include <string>

#include "platform/Handle.h"

namespace ww {

class GameObject;

// Returns the number of behaviours that received it. A null object receives nothing.
int sendMessage(GameObject* target, const std::string& name);

struct SentMessage {
  std::string target;      // the target's name
  std::string targetPath;  // the names from its root down to it, joined by "/"
  std::string name;        // the message
  Handle<GameObject> to;   // the target itself; empty once it is gone
};

class MessageObserver {
 public:
  virtual ~MessageObserver() = default;
  virtual void messageSent(const SentMessage& message) = 0;
};

}  // namespace ww
