#pragma once
// The preference store: int, float and string values by case-sensitive key.
//
//   store.setInt("Coins", 60);
//   int coins = store.getInt("Coins");   // absent keys read 0, 0.0f, ""
//
// Reads always see earlier writes at once. A backend keeps the writes of a frame in memory and
// makes them durable in commit(), which the frame loop calls once at the end of every frame.
#include <string>
#include <vector>

namespace ww {

enum class PrefType { Int, Float, String };

struct PrefEntry {
  std::string key;
  PrefType type;
  std::string text;  // the value as dump prefs prints it
};

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual int getInt(const std::string& key) const = 0;
  virtual float getFloat(const std::string& key) const = 0;
  virtual std::string getString(const std::string& key) const = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  // The type the key was last written with, or nullopt-like false when absent.
  virtual bool typeOf(const std::string& key, PrefType& type) const = 0;

  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual void deleteKey(const std::string& key) = 0;

  // Every entry, sorted by key.
  virtual std::vector<PrefEntry> entries() const = 0;

  // Makes every write since the last commit durable; does nothing when nothing was written.
  virtual void commit() = 0;
};

}  // namespace ww
