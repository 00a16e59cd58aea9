/*
 * Answers each purchase message with a notice and a log entry, and changes no coin balance. The
 * message methods pass a fixed index to asked, which looks up the product, fills in the text and
 * opens the notice; CloseNotice hides it again. The notice and its label are looked up once at
 * creation, and without them a request is still logged.
 */
#include "rewards/PurchaseNotice.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "rewards/shop.h"

namespace ww {

const Operations& PurchaseNotice::operations() const {
  static const Operations table = Operations::of<PurchaseNotice>()
                                      .add("Buy240", &PurchaseNotice::Buy240)
                                      .add("Buy720", &PurchaseNotice::Buy720)
                                      .add("Buy1340", &PurchaseNotice::Buy1340)
                                      .add("Buy2940", &PurchaseNotice::Buy2940)
                                      .add("Buy6240", &PurchaseNotice::Buy6240)
                                      .add("CloseNotice", &PurchaseNotice::CloseNotice);
  return table;
}

void PurchaseNotice::onCreate() {
  notice_ = object().findDescendant(kNoticeName);
  if (GameObject* text = object().findDescendant(kNoticeTextName)) noticeText_ = text->get<Label>();
}

std::string PurchaseNotice::noticeText(int coins) { return std::to_string(coins) + " coins are not for sale"; }

void PurchaseNotice::asked(int product) {
  // product must be a valid index into shop::kProducts; the callers pass 0 to 4.
  const shop::Product& asked = shop::kProducts[product];
  log().info(std::string("Purchase asked for: ") + asked.message + " (" + std::to_string(asked.coins) +
             " coins); purchases are unavailable in this build");
  // Set before the notice opens, so it does not appear with the previous product's text.
  if (Label* text = noticeText_.get()) text->setText(noticeText(asked.coins));
  if (GameObject* notice = notice_.get()) notice->setActive(true);
}

void PurchaseNotice::CloseNotice() {
  if (GameObject* notice = notice_.get()) notice->setActive(false);
}

}  // namespace ww
