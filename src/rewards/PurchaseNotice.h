#pragma once
// The purchase object of this build: it takes the five purchase messages, and since there is no
// store behind it, it logs the product asked for and shows a notice that purchases are unavailable.
// The notice is the object's child "PurchaseNotice" (text "PurchaseNoticeText"), if it has one.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class Label;

class PurchaseNotice : public Behaviour {
 public:
  static constexpr const char* kNoticeName = "PurchaseNotice";
  static constexpr const char* kNoticeTextName = "PurchaseNoticeText";

  const Operations& operations() const override;

  void Buy240() { asked(0); }
  void Buy720() { asked(1); }
  void Buy1340() { asked(2); }
  void Buy2940() { asked(3); }
  void Buy6240() { asked(4); }
  // The notice's close button.
  void CloseNotice();

  // What the notice says for a product.
  static std::string noticeText(int coins);

 protected:
  void onCreate() override;

 private:
  void asked(int product);

  Handle<GameObject> notice_;
  Handle<Label> noticeText_;
};

}  // namespace ww
