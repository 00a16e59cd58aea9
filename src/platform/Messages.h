#pragma once
// Messages: an operation name sent to an object reaches every behaviour on it that has an
// operation of that name; when none has, nothing happens.
//
//   sendMessage(world.find("GameObjectAds"), "ShowAdReward");
#include <string>

namespace ww {

class GameObject;

// Returns the number of behaviours that received it. A null object receives nothing.
int sendMessage(GameObject* target, const std::string& name);

// Called for every message sent, for scripts that expect messages; one observer at a time.
class MessageObserver {
 public:
  virtual ~MessageObserver() = default;
  virtual void messageSent(const GameObject& target, const std::string& name) = 0;
};
void setMessageObserver(MessageObserver* observer);

}  // namespace ww
