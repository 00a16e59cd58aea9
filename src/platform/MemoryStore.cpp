/*
 * Keeps typed preferences in a map, one value per key. Reads go through find() and give a zero or
 * empty default when the key is absent or holds another type. Writes replace the whole value, type
 * included, and entries() turns each one into text through textOf().
 */
#include "platform/MemoryStore.h"

#include <charconv>

#include "platform/FloatText.h"

namespace ww {

const PrefValue* MemoryStore::find(const std::string& key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int MemoryStore::getInt(const std::string& key) const {
  const PrefValue* value = find(key);
  // No conversion takes place: a key set as the float 0.5 reads as 0 here, though hasKey() is
  // still true.
  return value && value->type == PrefType::Int ? value->intValue : 0;
}

float MemoryStore::getFloat(const std::string& key) const {
  const PrefValue* value = find(key);
  return value && value->type == PrefType::Float ? value->floatValue : 0.0f;
}

std::string MemoryStore::getString(const std::string& key) const {
  const PrefValue* value = find(key);
  return value && value->type == PrefType::String ? value->stringValue : std::string();
}

bool MemoryStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

bool MemoryStore::typeOf(const std::string& key, PrefType& type) const {
  const PrefValue* value = find(key);
  // For an absent key the caller's type is left untouched.
  if (!value) return false;
  type = value->type;
  return true;
}

void MemoryStore::setInt(const std::string& key, int value) {
  // Starting from a fresh value clears what an earlier type left behind, such as a long string.
  PrefValue stored;
  stored.type = PrefType::Int;
  stored.intValue = value;
  values_[key] = std::move(stored);
}

void MemoryStore::setFloat(const std::string& key, float value) {
  PrefValue stored;
  stored.type = PrefType::Float;
  stored.floatValue = value;
  values_[key] = std::move(stored);
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
  PrefValue stored;
  stored.type = PrefType::String;
  stored.stringValue = value;
  values_[key] = std::move(stored);
}

void MemoryStore::deleteKey(const std::string& key) { values_.erase(key); }

std::string MemoryStore::textOf(const PrefValue& value) {
  char buffer[64];
  switch (value.type) {
    case PrefType::Int: {
      auto result = std::to_chars(buffer, buffer + sizeof buffer, value.intValue);
      // to_chars writes no terminating null, so the end pointer sets the length.
      return std::string(buffer, result.ptr);
    }
    case PrefType::Float: return FloatText::format(value.floatValue);
    case PrefType::String: return value.stringValue;
  }
  return std::string();
}

std::vector<PrefEntry> MemoryStore::entries() const {
  std::vector<PrefEntry> result;
  result.reserve(values_.size());
  // The map iterates in key order, so the listing is sorted whatever the order of writes.
  for (const auto& [key, value] : values_) result.push_back({key, value.type, textOf(value)});
  return result;
}

}  // namespace ww
