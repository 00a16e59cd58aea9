#pragma once
// A saved key: the name it is stored under (saved games depend on that spelling), the value a store
// that never held it reads, and the values the game itself writes. The keys are declared once, in
// state/PrefKeys.h; every read and write of the game goes through them.
//
//   constexpr keys::IntKey kCount{"count", 0, 0, 9};   // name, absent, lowest, highest
//   PrefStore& prefs = world.context().prefs;
//   kCount.write(prefs, kCount.read(prefs) + 1);
#include <string>
#include <type_traits>
#include <variant>

#include "platform/PrefStore.h"

namespace ww::keys {

template <typename T>
struct NumberKey {
  static constexpr PrefType type = std::is_same_v<T, int> ? PrefType::Int : PrefType::Float;

  const char* name;
  T absent;  // read while the store holds nothing under the name, or a value of another type
  T lowest;  // the values the game writes; anything else came from elsewhere (a damaged save)
  T highest;

  T read(const PrefStore& store) const;
  void write(PrefStore& store, T value) const;
  void erase(PrefStore& store) const { store.deleteKey(name); }
  bool allows(T value) const { return value >= lowest && value <= highest; }  // NaN never
};

using IntKey = NumberKey<int>;
using FloatKey = NumberKey<float>;

// A text key holds a round-trip time ("O", DateTime::formatRoundTrip) or nothing.
struct TimeKey {
  static constexpr PrefType type = PrefType::String;

  const char* name;

  std::string read(const PrefStore& store) const;
  void write(PrefStore& store, const std::string& value) const;
  void erase(PrefStore& store) const { store.deleteKey(name); }
  bool allows(const std::string& value) const;  // empty, or a time parseRoundTrip reads
};

extern template struct NumberKey<int>;
extern template struct NumberKey<float>;

// Any of the three, for the list of every key.
using AnyKey = std::variant<const IntKey*, const FloatKey*, const TimeKey*>;

inline const char* nameOf(const AnyKey& key) {
  return std::visit([](const auto* k) { return k->name; }, key);
}
inline PrefType typeOf(const AnyKey& key) {
  return std::visit([](const auto* k) { return k->type; }, key);
}
// Whether the store holds nothing under the key, or a value of its type that the game could write.
bool storeAllows(const PrefStore& store, const AnyKey& key);

}  // namespace ww::keys
