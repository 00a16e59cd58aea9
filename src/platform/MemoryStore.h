#pragma once
// A preference store held in memory only: the store of tests, and the read cache of the SQLite one.
//
//   MemoryStore store;
//   store.setFloat("Volume", 0.5f);
//   store.getInt("Volume");   // 0: a key read as another type than it was written reads as absent
#include <map>
#include <string>

#include "platform/PrefStore.h"

namespace ww {

struct PrefValue {
  PrefType type = PrefType::Int;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

class MemoryStore : public PrefStore {
 public:
  int getInt(const std::string& key) const override;
  float getFloat(const std::string& key) const override;
  std::string getString(const std::string& key) const override;
  bool hasKey(const std::string& key) const override;
  bool typeOf(const std::string& key, PrefType& type) const override;

  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  void deleteKey(const std::string& key) override;

  std::vector<PrefEntry> entries() const override;
  // Nothing to make durable.
  void commit() override {}

  // The stored value, or nullptr when the key is absent.
  const PrefValue* find(const std::string& key) const;
  // The text dump prefs prints for a value: ints in decimal, floats in their shortest exact form.
  static std::string textOf(const PrefValue& value);

 protected:
  // Stores a value without any notification; for loading from a backing file.
  void put(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

 private:
  std::map<std::string, PrefValue> values_;
};

}  // namespace ww
